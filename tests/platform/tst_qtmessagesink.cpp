#include "qtmessagesink.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

// The message box on screen: a long message that names a file wraps
// between words, never inside the file's path.
class TestQtMessageSink : public QObject
{
    Q_OBJECT

  private slots:
    void pathStaysOnOneLine();
    void boxShowsTheTextItWasGiven();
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
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    return lines;
}

} // namespace

void TestQtMessageSink::pathStaysOnOneLine()
{
    // Whatever width the box takes, the path is on one line.
    const QFont font = QApplication::font();
    for (int width = 120; width <= 700; width += 5) {
        const QStringList lines = wrapped(QtMessageSink::shownText(Saved), font, width);
        QCOMPARE(lines.join(QString()), Saved);
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [](const QString &l) { return l.contains(u"RPT/00000001.pdf"); }),
                 qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(lines.join(u'|'))));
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

QTEST_MAIN(TestQtMessageSink)
#include "tst_qtmessagesink.moc"
