/*
 * Tests BoxEntry, which rewrites a box's text when focus enters and again when it leaves, sets its
 * maximum length, and filters typed keys per box. On entering, amounts lose separators and
 * parentheses; on leaving, they get separators and, for some boxes, parentheses back. Each test
 * fills a box through the model, calls TxtValor_GotFocus, TxtValor_LostFocus or filterKey, and
 * checks the box text, the BoxStore's maxLength and AlgunCambio. documentType builds list items in
 * the fixed-column layout from which BoxEntry takes a document number's length and whether letters
 * are allowed.
 */
#include "boxentry.h"
#include "boxfixture.h"

#include <QTest>

namespace {

// A document-type item as the lists show it: code, name, maximum length at
// characters 68-69, data-type flag at 71 ("0": letters allowed).
QString documentType(const char *code, const char *name, const char *length, char flag)
{
    // Code "06" and "  -  " take 7 characters and the name is padded to 60, giving 67, so the
    // length falls on characters 68-69, a space on 70 and the flag on 71; leftJustified does not
    // cut, so a name longer than 60 would shift the columns.
    return QString::fromLatin1(code) + QStringLiteral("  -  ") +
           QString::fromLatin1(name).leftJustified(60) + QString::fromLatin1(length) + u' ' +
           QChar::fromLatin1(flag) + QStringLiteral(" 1");
}

// rucType allows 11 characters with flag '1'; passportType allows 12 with flag '0', so letters are
// allowed.
const QString rucType = documentType("06", "REG. UNICO DE CONTRIBUYENTES", "11", '1');
const QString passportType = documentType("07", "PASAPORTE", "12", '0');

} // namespace

class TestBoxEntry : public QObject
{
    Q_OBJECT

  private slots:
    void editingForm_data();
    void editingForm();
    void displayForm_data();
    void displayForm();
    void emptyLossBoxShowsZeroPair();
    void lockedBoxIsLeftAlone();
    void enteringAndLeavingMarksTheChange();
    void documentNumberLengths();
    void keyFilter_data();
    void keyFilter();
};

void TestBoxEntry::editingForm_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("maxLength");

    // Entering strips separators and parentheses, and the limit depends on the box, e.g. 12, 15 or
    // 17; an empty 111 becomes "0", a zero percentage becomes empty, and box 112 is left
    // unchanged.
    QTest::addRow("ordinary amount") << 300 << "1,234"
                                     << "1234" << 12;
    QTest::addRow("deduction in parentheses") << 108 << "(2,500)"
                                              << "2500" << 12;
    QTest::addRow("empty deduction stays empty") << 108 << ""
                                                 << "" << 12;
    QTest::addRow("blank deduction stays blank") << 303 << "  "
                                                 << "  " << 12;
    QTest::addRow("empty loss box becomes zero") << 111 << ""
                                                 << "0" << 12;
    QTest::addRow("advance payments allow 17") << 128 << "(3,000)"
                                               << "3000" << 17;
    QTest::addRow("additions") << 103 << "1,500"
                               << "1500" << 15;
    QTest::addRow("income tax") << 113 << "30,000"
                                << "30000" << 17;
    QTest::addRow("reinvested income unchanged") << 112 << "1,000"
                                                 << "1,000" << 12;
    QTest::addRow("refund choice") << 137 << "1"
                                   << "1" << 1;
    QTest::addRow("percentage of zero shows empty") << 265 << "0"
                                                    << "" << 3;
    QTest::addRow("RUC") << 208 << "20336518297"
                         << "20336518297" << 11;
    QTest::addRow("registration text") << 211 << "ab-1"
                                       << "ab-1" << 12;
}

void TestBoxEntry::editingForm()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, edited);
    QFETCH(int, maxLength);
    BoxFixture f;
    f.model.setText(box, text);

    // A temporary BoxEntry is enough, since everything it changes lives in the model.
    BoxEntry(f.model).TxtValor_GotFocus(box);

    QCOMPARE(f.model.text(box), edited);
    QCOMPARE(f.model.boxes().maxLength(box), maxLength);
}

void TestBoxEntry::displayForm_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("maxLength");

    // Leaving adds separators, gives deduction boxes such as 108 parentheses, shows an empty 138
    // as "(0)", turns a closed 230's "-700" into "(700)", and leaves text that is not a number as
    // typed.
    QTest::addRow("ordinary amount") << 300 << "1234" << true << "1,234" << 15;
    QTest::addRow("deduction") << 108 << "2500" << true << "(2,500)" << 17;
    QTest::addRow("empty deduction stays empty") << 108 << "" << true << "" << 17;
    QTest::addRow("empty balance in favour shows zero") << 138 << "" << true << "(0)" << 17;
    QTest::addRow("percentage of zero shows empty") << 266 << "0" << true << "" << 3;
    QTest::addRow("closed box gets the signed form") << 230 << "-700" << false << "(700)" << 18;
    QTest::addRow("text that is no number stays") << 300 << "12a" << true << "12a" << 15;
}

void TestBoxEntry::displayForm()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, shown);
    QFETCH(int, maxLength);
    BoxFixture f;
    f.model.setText(box, text);
    // Set after the write so the row, not the write, decides whether the box is enabled when focus
    // leaves.
    f.model.boxes().setEnabled(box, enabled);

    BoxEntry(f.model).TxtValor_LostFocus(box);

    QCOMPARE(f.model.text(box), shown);
    QCOMPARE(f.model.boxes().maxLength(box), maxLength);
}

void TestBoxEntry::emptyLossBoxShowsZeroPair()
{
    BoxFixture f;
    BoxEntry entry(f.model);
    entry.TxtValor_GotFocus(107);
    QCOMPARE(f.model.text(107), QStringLiteral("0"));
    entry.TxtValor_LostFocus(107);
    QCOMPARE(f.model.text(107), QStringLiteral("(0)"));
}

void TestBoxEntry::lockedBoxIsLeftAlone()
{
    BoxFixture f;
    f.model.setText(330, QStringLiteral("1,234"));
    // A locked box keeps "1,234" through both handlers, and its maxLength stays 0.
    f.model.boxes().setLocked(330, true);
    BoxEntry entry(f.model);
    entry.TxtValor_GotFocus(330);
    QCOMPARE(f.model.text(330), QStringLiteral("1,234"));
    entry.TxtValor_LostFocus(330);
    QCOMPARE(f.model.text(330), QStringLiteral("1,234"));
    QCOMPARE(f.model.boxes().maxLength(330), 0);
}

// The rewrite on entering is a change: it recomputes and marks the
// declaration as changed, even when the user types nothing.
void TestBoxEntry::enteringAndLeavingMarksTheChange()
{
    BoxFixture f;
    f.model.setText(300, QStringLiteral("1,234"));
    f.model.state().AlgunCambio = false;
    BoxEntry entry(f.model);

    entry.TxtValor_GotFocus(300);
    QVERIFY(f.model.state().AlgunCambio);
    // Entering rewrites 300 to its editing form and dispatches it, so 330 still follows 300's
    // value.
    QCOMPARE(f.model.text(330), QStringLiteral("1,234"));
    f.model.state().AlgunCambio = false;
    entry.TxtValor_LostFocus(300);
    QVERIFY(f.model.state().AlgunCambio);
    // Leaving puts back the separators the entry step removed.
    QCOMPARE(f.model.text(300), QStringLiteral("1,234"));
}

void TestBoxEntry::documentNumberLengths()
{
    BoxFixture f;
    BoxEntry entry(f.model);
    entry.TxtValor_GotFocus(226); // no type chosen
    QCOMPARE(f.model.boxes().maxLength(226), 8);

    // One GotFocus sets the limits of all the document boxes: 226 takes 11 from rucType, 252 takes
    // 12 from CmbTipDoc[2], 250 has an empty CmbTipDoc[0], and 251 has no type and gets 0.
    f.model.state().cboTipDocRepLegal = rucType;
    f.model.state().CmbTipDoc[2] = passportType;
    entry.TxtValor_GotFocus(250);
    QCOMPARE(f.model.boxes().maxLength(226), 11);
    QCOMPARE(f.model.boxes().maxLength(252), 12);
    QCOMPARE(f.model.boxes().maxLength(250), 8); // the entered box falls back to 8
    QCOMPARE(f.model.boxes().maxLength(251), 0);

    entry.TxtValor_LostFocus(250);
    QCOMPARE(f.model.boxes().maxLength(250), 0); // no fallback on leaving
}

void TestBoxEntry::keyFilter_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QChar>("typed");

    // filterKey returns 0 for a key it drops.
    const QChar dropped(u'\0');
    // Amount boxes take digits and backspace (8); 137 takes '2' but not '3'; 211 and 212
    // upper-case letters and take '/' but refuse 'ñ'; 250 follows CmbTipDoc[0], so passport
    // letters are upper-cased while RUC allows digits only.
    QTest::addRow("digit in an amount box") << 300 << "" << QChar(u'7') << QChar(u'7');
    QTest::addRow("letter in an amount box") << 300 << "" << QChar(u'a') << dropped;
    QTest::addRow("backspace passes") << 300 << "" << QChar(8) << QChar(8);
    QTest::addRow("refund choice 2") << 137 << "" << QChar(u'2') << QChar(u'2');
    QTest::addRow("refund choice 3") << 137 << "" << QChar(u'3') << dropped;
    QTest::addRow("registration upper-cases") << 211 << "" << QChar(u'a') << QChar(u'A');
    QTest::addRow("registration takes a slash") << 212 << "" << QChar(u'/') << QChar(u'/');
    QTest::addRow("registration refuses ñ") << 211 << "" << QChar(u'ñ') << dropped;
    QTest::addRow("passport number takes letters")
        << 250 << passportType << QChar(u'x') << QChar(u'X');
    QTest::addRow("RUC number takes digits only") << 250 << rucType << QChar(u'x') << dropped;
    QTest::addRow("RUC number digit") << 250 << rucType << QChar(u'4') << QChar(u'4');
}

void TestBoxEntry::keyFilter()
{
    QFETCH(int, box);
    QFETCH(QString, type);
    QFETCH(QChar, key);
    QFETCH(QChar, typed);
    BoxFixture f;
    f.model.state().CmbTipDoc[0] = type;

    QCOMPARE(BoxEntry(f.model).filterKey(box, key.unicode()), int(typed.unicode()));
    // AlgunCambio must be set after every filtered key, including keys that were dropped.
    QVERIFY(f.model.state().AlgunCambio);
}

QTEST_GUILESS_MAIN(TestBoxEntry)
#include "tst_boxentry.moc"
