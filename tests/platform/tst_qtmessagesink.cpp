#include "qtmessagesink.h"
#include "testscreen.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <cmath>

// The message box on screen: a long message that names a file wraps
// between words, never inside a path that fits on a line; a path longer
// than a line wraps and shows whole.
class TestQtMessageSink : public QObject
{
    Q_OBJECT

  public:
    // The boxes are sized on a screen of a user's size: 1280 x 800, or the
    // size that QV_TEST_SCREEN gives ("1024x768": a screen so small that
    // a box may take its whole width).
    static void initMain()
    {
        const QList<QByteArray> size = qgetenv("QV_TEST_SCREEN").split('x');
        if (size.size() == 2)
            useOffscreenScreen(size[0].toInt(), size[1].toInt());
        else
            useOffscreenScreen(1280, 800);
    }

  private slots:
    void pathStaysOnOneLine_data();
    void pathStaysOnOneLine();
    void boxShowsTheTextItWasGiven();
    void boxShowsEveryCharacter_data();
    void boxShowsEveryCharacter();
    void randomPathsShowWhole();
};

namespace {

const QString Saved =
    QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en RPT/00000001.pdf.");

// The lines a text falls into at a width, as a label lays it out.
QStringList wrapped(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength())
                     .remove(QChar(0x2060))
                     .remove(QChar(0x200B));
    }
    layout.endLayout();
    return lines;
}

} // namespace

void TestQtMessageSink::pathStaysOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addRow("the report folder") << Saved << QStringLiteral("RPT/00000001.pdf");
    // A line may also break after a "-", inside a folder's name.
    const QString hyphened = QStringLiteral("/home/juan-perez/zel/RPT/00000001.pdf");
    QTest::addRow("a folder named with a hyphen")
        << QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") + hyphened +
               u'.'
        << hyphened;
}

void TestQtMessageSink::pathStaysOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    // Whatever width the box takes where the path (with the full stop
    // after it) fits, the path is on one line.
    const QFont font = QApplication::font();
    const QFontMetricsF metrics(font);
    const QString word = text.split(u' ').filter(path).first();
    for (int width = int(std::ceil(metrics.horizontalAdvance(word))); width <= 700; width += 5) {
        for (const QString &shown :
             {QtMessageSink::shownText(text), QtMessageSink::shownText(text, metrics, width)}) {
            const QStringList lines = wrapped(shown, font, width);
            QCOMPARE(lines.join(QString()), text);
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [&path](const QString &l) { return l.contains(path); }),
                     qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(lines.join(u'|'))));
        }
    }
}

void TestQtMessageSink::boxShowsTheTextItWasGiven()
{
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        box->accept();
    });
    QtMessageSink sink;
    QCOMPARE(sink.show(Saved, QStringLiteral("Impresión"), MessageSink::Icon::Information,
                       MessageSink::Buttons::Ok, MessageSink::Answer::Ok),
             MessageSink::Answer::Ok);
    QCOMPARE(shown, QtMessageSink::shownText(Saved));
    QCOMPARE(shown.remove(QChar(0x2060)), Saved);
}

namespace {

// The characters the box adds that draw nothing.
QString withoutFormatting(QString text)
{
    return text.remove(QChar(0x2060)).remove(QChar(0x200B));
}

// A path of `length` characters in folders named as a user's are, and the
// file's name last.
QString pathOf(int length, const QString &file)
{
    QString folders = QStringLiteral("/home/contabilidad/datos_de_la_empresa");
    for (int n = 1; folders.size() + 1 + file.size() < length; ++n)
        folders += QStringLiteral("/carpeta_de_programa_%1").arg(n, 2, 10, QChar(u'0'));
    folders.truncate(length - 1 - file.size());
    return folders + u'/' + file;
}

} // namespace

namespace {

// Shows `text` in the real box and lays out its label's text as the label
// lays it out at the width it has. `lines` gets the lines as the user reads
// them; the answer says what does not show: a line that reaches past the
// label's edge, a label too short for its lines, a label past the box.
QString showAndLayOut(const QString &text, QStringList &lines)
{
    QString faults;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QRect room = label->contentsRect();
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        QTextLayout layout(label->text(), label->font());
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
            lines << withoutFormatting(label->text().mid(line.textStart(), line.textLength()));
            if (line.naturalTextWidth() > room.width())
                faults += QStringLiteral("line %1 is %2 px wide in %3; ")
                              .arg(lines.size())
                              .arg(line.naturalTextWidth())
                              .arg(room.width());
        }
        layout.endLayout();
        if (std::ceil(height) > room.height())
            faults += QStringLiteral("%1 lines need %2 px, the label has %3; ")
                          .arg(lines.size())
                          .arg(height)
                          .arg(room.height());
        if (!box->rect().contains(label->geometry()))
            faults += QStringLiteral("the label reaches past the box; ");
        box->accept();
    });
    QtMessageSink sink;
    sink.show(text, QStringLiteral("Error"), MessageSink::Icon::Critical, MessageSink::Buttons::Ok,
              MessageSink::Answer::Ok);
    return faults;
}

} // namespace

// What the user reads in the real box: the label's lines, laid out as the
// label lays them out at the width it has, hold every character of the
// message, none reaches past the label's edge and the label is tall
// enough for all of them. A path that fits on a line stays whole on one.
void TestQtMessageSink::boxShowsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("oneLine");
    const QString database = pathOf(293, QStringLiteral("QV935.db"));
    QCOMPARE(database.size(), 293);
    QTest::addRow("a database path of 293 characters")
        << QStringLiteral("No se encuentra el archivo ") + database << database << false;
    const QString folder = QStringLiteral("/home/contabilidad/") +
                           QStringLiteral("declaraciones_de_renta_").repeated(5) +
                           QStringLiteral("anual/RPT/00000001.pdf");
    QTest::addRow("a folder name of 120 characters")
        << QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") + folder +
               u'.'
        << folder << false;
    const QString fits = pathOf(100, QStringLiteral("00000001.pdf"));
    QTest::addRow("a path of 100 characters stays on one line")
        << QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") + fits +
               u'.'
        << fits << true;
    QTest::addRow("the report folder") << Saved << QStringLiteral("RPT/00000001.pdf") << true;
    // A no-break space (U+00A0, U+2007, U+202F) joins what stands around it:
    // the line never breaks there.
    const QString spaced =
        QStringLiteral("/home/contabilidad/declaraciones\u00A0de\u00A0renta\u00A0"
                       "anual\u00A0de\u00A0la\u00A0empresa\u00A0del\u00A0norte/"
                       "RPT\u202Fdel\u2007año/00000001.pdf");
    QTest::addRow("a path whose folder names hold no-break spaces")
        << QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") + spaced +
               u'.'
        << spaced << true;
    const QString longSpaced =
        QStringLiteral("/home/contabilidad/") +
        QStringLiteral("declaraciones\u00A0de\u00A0renta\u00A0").repeated(8) +
        QStringLiteral("anual/RPT/00000001.pdf");
    QTest::addRow("a folder name of 230 characters joined by no-break spaces")
        << QStringLiteral("No se pudo guardar en ") + longSpaced << longSpaced << false;
}

void TestQtMessageSink::boxShowsEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(bool, oneLine);
    QVERIFY(text.contains(path));
    QStringList lines;
    const QString faults = showAndLayOut(text, lines);
    QVERIFY2(faults.isEmpty(), qPrintable(faults + lines.join(u'|')));
    QCOMPARE(lines.join(QString()), text);
    const bool whole = std::any_of(lines.cbegin(), lines.cend(),
                                   [&path](const QString &l) { return l.contains(path); });
    QVERIFY2(whole == oneLine, qPrintable(lines.join(u'|')));
}

namespace {

// A path as a user may name folders: letters, blanks, no-break spaces and
// dashes of all kinds, in folders of 1 to 40 characters.
QString randomPath(QRandomGenerator &random)
{
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzñáéíóúABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.");
    static const QString others = QStringLiteral(" \u00A0\u2007\u202F-\u2010\u2011\u2013\u2014");
    QString path;
    const int folders = random.bounded(2, 9);
    for (int f = 0; f < folders; ++f) {
        path += u'/';
        const int length = random.bounded(1, 41);
        for (int c = 0; c < length; ++c) {
            path += random.bounded(4) == 0 ? others.at(random.bounded(others.size()))
                                           : letters.at(random.bounded(letters.size()));
        }
    }
    return path + QStringLiteral("/00000001.pdf");
}

} // namespace

// Messages that name random paths, as a user's folders may be named: every
// character shows inside the box, on the screen the box stands on.
void TestQtMessageSink::randomPathsShowWhole()
{
    QRandomGenerator random(935);
    QStringList failed;
    for (int n = 0; n < 2000; ++n) {
        const QString text = (random.bounded(2) ? QStringLiteral("No se encuentra el archivo ")
                                                : QStringLiteral("La impresión del Reporte ha sido "
                                                                 "finalizada y guardada en ")) +
                             randomPath(random) + u'.';
        QStringList lines;
        const QString faults = showAndLayOut(text, lines);
        if (!faults.isEmpty() || lines.join(QString()) != text)
            failed << faults + lines.join(u'|');
    }
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 of 2000, among them: %2")
                                              .arg(failed.size())
                                              .arg(failed.mid(0, 3).join(u'\n'))));
}

QTEST_MAIN(TestQtMessageSink)
#include "tst_qtmessagesink.moc"
