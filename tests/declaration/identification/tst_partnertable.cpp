/*
 * Tests the partners' table rules without widgets: each test opens a new declaration through the
 * fixture, picks list items by code with choose, sets boxes through the model and texts through
 * the controls, then reads back boxes, control states, FormState and recorded messages. From the
 * numbers used, row r keeps its partner type in box 239+r, its document type in 244+r, its number
 * in 249+r and its country in 259+r; row 3 uses 242, 247, 252 and 262. Tests clear AlgunCambio
 * before the step under test, so its being set shows the step counted as a change, and clear
 * messages so that only that step's messages are compared. The date and age rows take 15/03/2002
 * as today.
 */
#include "identificationfixture.h"
#include "itemlist.h"

#include <QTest>

namespace {

using IC = IdentificationControls;

// A new declaration's partners' table, its lists filled from the demo
// reference lists.
struct Partners : IdentificationFixture
{
    // Every test starts from a blank declaration with its lists filled.
    Partners() { openNew(); }

    // Row r as a non-domiciled natural person with a national identity
    // document, its number, birth date and country.
    void fillRow(int row)
    {
        // Zero-based row offset: row 3 gives k 2 and number box 252.
        const int k = row - 1;
        choose(IC::partnerType(row), QStringLiteral("03"));
        choose(IC::documentType(row), QStringLiteral("01"));
        model.setText(250 + k, QStringLiteral("12345678"));
        controls().setText(IC::birthDate(row), QStringLiteral("01/01/1970"));
        choose(IC::country(row), QStringLiteral("9589"));
        // Messages raised while filling are cleared so a test sees only its own.
        messages().shown.clear();
    }

    // The first length characters of the selected item, that is, its code.
    QString selectedCode(const QString &name, int length)
    {
        return list(name).currentText().left(length);
    }
};

} // namespace

class tst_PartnerTable : public QObject
{
    Q_OBJECT

  private slots:
    void partnerType_data();
    void partnerType();
    void companyWithoutRucTypeSelectsNothing();
    void documentType_data();
    void documentType();
    void shorterDocumentLengthKeepsNumber();
    void country();
    void legalRepresentativeDocumentType();
    void dates_data();
    void dates();
    void age_data();
    void age();
    void datesWhileLoading();
    void scroll_data();
    void scroll();
    void percentages_data();
    void percentages();
};

// Row 3 is first filled as a non-domiciled person; each data row then picks a new partner type and
// lists the document, number, birth date and country that should result. Non-domiciled types (03,
// 04) refill the country list, and the company types (02, 04) lock the document type.
void tst_PartnerTable::partnerType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("box240");
    QTest::addColumn<QString>("document"); // code shown in the document list; "" none
    QTest::addColumn<bool>("documentLocked");
    QTest::addColumn<bool>("documentEnabled");
    QTest::addColumn<QString>("number"); // box 252 (row 3)
    QTest::addColumn<bool>("numberEnabled");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<bool>("countryListed"); // country list refilled and enabled
    QTest::addColumn<QString>("countryName");
    QTest::addColumn<QString>("countryBox");

    QTest::addRow("domiciled company: RUC forced, no country")
        << "02"
        << "02"
        << "06" << true << true << "12345678" << true << "__/__/____" << false << ""
        << "";
    QTest::addRow("non-domiciled company: no document, country")
        << "04"
        << "04"
        << "  " << true << false << "" << false << "__/__/____" << true << "PERU"
        << "9589";
    QTest::addRow("non-domiciled person: keeps all, country refilled")
        << "03"
        << "03"
        << "01" << false << true << "12345678" << true << "01/01/1970" << true << "PERU"
        << "9589";
    QTest::addRow("domiciled person: keeps document, country gone")
        << "01"
        << "01"
        << "01" << false << true << "12345678" << true << "01/01/1970" << false << ""
        << "";
    QTest::addRow("blank type: two blanks, country gone")
        << " "
        << "  "
        << "01" << false << true << "12345678" << true << "01/01/1970" << false << ""
        << "";
}

void tst_PartnerTable::partnerType()
{
    QFETCH(QString, type);
    QFETCH(QString, box240);
    QFETCH(QString, document);
    QFETCH(bool, documentLocked);
    QFETCH(bool, documentEnabled);
    QFETCH(QString, number);
    QFETCH(bool, numberEnabled);
    QFETCH(QString, birth);
    QFETCH(bool, countryListed);
    QFETCH(QString, countryName);
    QFETCH(QString, countryBox);
    Partners f;
    f.fillRow(3);
    f.state().AlgunCambio = false;

    // A single blank stands for the blank first item, picked by index because choose picks by
    // code; it stores two blanks.
    if (type == u" ")
        f.list(IC::partnerType(3)).setCurrentIndex(0);
    else
        f.choose(IC::partnerType(3), type);

    QCOMPARE(f.model.text(242), box240);
    QCOMPARE(f.selectedCode(IC::documentType(3), 2), document);
    QCOMPARE(f.model.text(247), document);
    QCOMPARE(f.control(IC::documentType(3)).locked, documentLocked);
    QCOMPARE(f.control(IC::documentType(3)).enabled, documentEnabled);
    QCOMPARE(f.model.text(252), number);
    QCOMPARE(f.model.boxes().isEnabled(252), numberEnabled);
    QCOMPARE(f.text(IC::birthDate(3)), birth);
    QCOMPARE(f.control(IC::birthDate(3)).enabled, birth != u"__/__/____");
    QCOMPARE(f.control(IC::country(3)).enabled, countryListed);
    // A refilled country list holds 12 items and an emptied one none; either way nothing is
    // selected, though box 262 may keep the stored code.
    QCOMPARE(f.list(IC::country(3)).count(), countryListed ? 12 : 0);
    QCOMPARE(f.list(IC::country(3)).currentIndex(), -1);
    QCOMPARE(f.text(IC::country(3)), QString());
    QCOMPARE(f.text(IC::countryName(3)), countryName);
    QCOMPARE(f.model.text(262), countryBox);
    // Every type change counts as a change and raises no message.
    QVERIFY(f.state().AlgunCambio);
    QVERIFY(f.messages().shown.isEmpty());
}

// With the "06" items removed, type 02 finds no RUC item: the list stays at -1 and box 245 stays
// empty, yet the list is locked and enabled as for any company.
void tst_PartnerTable::companyWithoutRucTypeSelectsNothing()
{
    Partners f;
    ItemList &documents = f.list(IC::documentType(1));
    QStringList items = documents.items();
    items.removeIf([](const QString &item) { return item.startsWith(u"06"); });
    documents.setStringList(items);

    f.choose(IC::partnerType(1), QStringLiteral("02"));

    QCOMPARE(documents.currentIndex(), -1);
    QCOMPARE(f.model.text(245), QString());
    QVERIFY(f.control(IC::documentType(1)).locked);
    QVERIFY(f.control(IC::documentType(1)).enabled);
}

// Each document code gives the number box's maximum length; only code "01" keeps the birth date
// open.
void tst_PartnerTable::documentType_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("birthOpen");
    QTest::addRow("national identity document") << "01" << 8 << true;
    QTest::addRow("RUC") << "06" << 11 << false;
    QTest::addRow("passport") << "07" << 12 << false;
    QTest::addRow("foreigner's card") << "04" << 12 << false;
}

void tst_PartnerTable::documentType()
{
    QFETCH(QString, code);
    QFETCH(int, maxLength);
    QFETCH(bool, birthOpen);
    Partners f;
    f.choose(IC::partnerType(5), QStringLiteral("01"));
    f.controls().setText(IC::birthDate(5), QStringLiteral("02/02/1960"));
    f.state().AlgunCambio = false;

    // For row 5 the code goes to box 249, the limit to number box 254, and the chosen item to
    // CmbTipDoc[4], since that array is zero-based.
    f.choose(IC::documentType(5), code);

    QCOMPARE(f.model.text(249), code);
    QCOMPARE(f.model.boxes().maxLength(254), maxLength);
    QVERIFY(f.model.boxes().isEnabled(254));
    QCOMPARE(f.control(IC::birthDate(5)).enabled, birthOpen);
    QCOMPARE(f.text(IC::birthDate(5)),
             birthOpen ? QStringLiteral("02/02/1960") : QStringLiteral("__/__/____"));
    QCOMPARE(f.state().CmbTipDoc[4].left(2), code);
    QVERIFY(!f.control(IC::documentType(5)).locked);
    QVERIFY(f.state().AlgunCambio);
}

// Lowering the limit from 12 to 8 leaves the 12-character number as it is; the limit does not cut
// stored text.
void tst_PartnerTable::shorterDocumentLengthKeepsNumber()
{
    Partners f;
    f.choose(IC::partnerType(2), QStringLiteral("01"));
    f.choose(IC::documentType(2), QStringLiteral("07"));
    f.model.setText(251, QStringLiteral("AB1234567890"));

    f.choose(IC::documentType(2), QStringLiteral("01"));

    QCOMPARE(f.model.boxes().maxLength(251), 8);
    QCOMPARE(f.model.text(251), QStringLiteral("AB1234567890"));
}

// A country choice writes its code to box 263 and its name to the name control.
void tst_PartnerTable::country()
{
    Partners f;
    f.choose(IC::partnerType(4), QStringLiteral("04"));
    f.state().AlgunCambio = false;

    f.choose(IC::country(4), QStringLiteral("9628"));
    QCOMPARE(f.model.text(263), QStringLiteral("9628"));
    QCOMPARE(f.text(IC::countryName(4)), QStringLiteral("REINO UNIDO DE GRAN BRETA"));
    QVERIFY(f.state().AlgunCambio);

    // The blank item: four blanks and no name.
    f.list(IC::country(4)).setCurrentIndex(0);
    QCOMPARE(f.model.text(263), QStringLiteral("    "));
    QCOMPARE(f.text(IC::countryName(4)), QString());
}

// The legal representative's type "01" goes to box 225 and sets number box 226 to a limit of 8,
// keeping its 14 stored characters; the list stays open and unlocked.
void tst_PartnerTable::legalRepresentativeDocumentType()
{
    Partners f;
    f.model.setText(226, QStringLiteral("20511122237999"));
    f.state().AlgunCambio = false;

    f.choose(QStringLiteral("cboTipDocRepLegal"), QStringLiteral("01"));

    QCOMPARE(f.model.text(225), QStringLiteral("01"));
    QCOMPARE(f.model.boxes().maxLength(226), 8);
    QCOMPARE(f.model.text(226), QStringLiteral("20511122237999"));
    QVERIFY(f.state().cboTipDocRepLegal.startsWith(u"01  -  DNI"));
    QVERIFY(f.state().AlgunCambio);
    QVERIFY(f.control(QStringLiteral("cboTipDocRepLegal")).enabled);
    QVERIFY(!f.control(QStringLiteral("cboTipDocRepLegal")).locked);
}

// One box of row 2 is typed first and the other second; the message expected is the second box's.
// For example, birth 31/12/1960 with joining 30/12/1960 fails in either order. A partly typed
// birth such as 01/__/1960 is still compared against a later joining date, while a partly typed
// joining date is not checked. Accepted dates run from 01/01/1850 up to today.
void tst_PartnerTable::dates_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("joining");
    QTest::addColumn<bool>("joiningLast"); // which box is typed second
    QTest::addColumn<QString>("message");  // of the second box; empty when accepted

    const QString invalid = QStringLiteral("La Fecha no es Válida.");
    const QString order = QStringLiteral("La Fecha en que se constituye como socio no puede ser "
                                         "menor que la fecha de nacimiento.");
    QTest::addRow("joining equal to birth") << "01/01/1960"
                                            << "01/01/1960" << true << "";
    QTest::addRow("joining a day before birth") << "31/12/1960"
                                                << "30/12/1960" << true << order;
    QTest::addRow("birth a day after joining") << "31/12/1960"
                                               << "30/12/1960" << false << order;
    QTest::addRow("birth with joining empty") << "31/12/1960"
                                              << "__/__/____" << false << "";
    QTest::addRow("joining with birth empty") << "__/__/____"
                                              << "30/12/1960" << true << "";
    QTest::addRow("joining against a partly typed birth") << "01/__/1960"
                                                          << "15/06/1960" << true << order;
    QTest::addRow("birth against a partly typed later joining") << "15/06/1960"
                                                                << "01/__/1990" << false << "";
    QTest::addRow("incomplete joining is not checked") << "31/12/1960"
                                                       << "30/12/19__" << true << "";
    QTest::addRow("no such day") << "31/12/1960"
                                 << "31/02/2001" << true << invalid;
    QTest::addRow("today passes") << "31/12/1960"
                                  << "15/03/2002" << true << "";
    QTest::addRow("tomorrow fails") << "31/12/1960"
                                    << "16/03/2002" << true << invalid;
    QTest::addRow("01/01/1850 passes") << "__/__/____"
                                       << "01/01/1850" << true << "";
    QTest::addRow("31/12/1849 fails") << "__/__/____"
                                      << "31/12/1849" << true << invalid;
    QTest::addRow("month 13 fails") << "__/__/____"
                                    << "01/13/2001" << true << invalid;
}

void tst_PartnerTable::dates()
{
    QFETCH(QString, birth);
    QFETCH(QString, joining);
    QFETCH(bool, joiningLast);
    QFETCH(QString, message);
    Partners f;
    const QString first = joiningLast ? IC::birthDate(2) : IC::joiningDate(2);
    const QString second = joiningLast ? IC::joiningDate(2) : IC::birthDate(2);
    f.controls().setText(first, joiningLast ? birth : joining);
    f.messages().shown.clear();
    f.state().AlgunCambio = false;
    // Tab and focus are reset so a refusal's move to tab 5 and to the refused box can be seen.
    f.state().tab[size_t(TabControl::SSTab1)] = 0;
    f.state().focusControl.clear();

    f.controls().setText(second, joiningLast ? joining : birth);

    QCOMPARE(f.text(second), joiningLast ? joining : birth);
    // Accepted dates give no message and count as a change; a refusal gives one Critical message
    // under the form's caption, moves to tab 5, focuses the box and leaves AlgunCambio false.
    if (message.isEmpty()) {
        QCOMPARE(f.messageTexts(), QStringList());
        QVERIFY(f.state().AlgunCambio);
        return;
    }
    QCOMPARE(f.messageTexts(), QStringList{message});
    QCOMPARE(f.messages().shown[0].icon, MessageSink::Icon::Critical);
    QCOMPARE(f.messages().shown[0].title, BoxModel::Caption);
    QCOMPARE(f.state().currentTab(TabControl::SSTab1), 5);
    QCOMPARE(f.state().focusControl, second);
    QVERIFY(!f.state().AlgunCambio);
}

// Against 15/03/2002 a birth on 15/03/1984 turns 18 today and gets no notice, while 16/03/1984 is
// a day short and gets one.
void tst_PartnerTable::age_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<bool>("notice");
    QTest::addRow("18 today") << "15/03/1984" << false;
    QTest::addRow("18 tomorrow") << "16/03/1984" << true;
    QTest::addRow("long of age") << "01/01/1950" << false;
}

void tst_PartnerTable::age()
{
    QFETCH(QString, birth);
    QFETCH(bool, notice);
    Partners f;
    f.state().AlgunCambio = false;

    f.controls().setText(IC::birthDate(1), birth);

    QCOMPARE(f.text(IC::birthDate(1)), birth);
    QVERIFY(f.state().AlgunCambio);
    if (!notice) {
        QVERIFY(f.messages().shown.isEmpty());
        return;
    }
    // The notice is Information rather than Critical; the date is kept and counted as a change.
    QCOMPARE(f.messageTexts(), QStringList{"El socio que está registrando es menor de edad"});
    QCOMPARE(f.messages().shown[0].icon, MessageSink::Icon::Information);
    QCOMPARE(f.messages().shown[0].title, BoxModel::Caption);
}

// With bCargando set, row 1's 1990 birth gives the notice, its earlier joining date is refused,
// and row 2's birth gives the notice again.
void tst_PartnerTable::datesWhileLoading()
{
    Partners f;
    f.state().bCargando = true;
    f.controls().setText(IC::birthDate(1), QStringLiteral("01/06/1990"));
    f.controls().setText(IC::joiningDate(1), QStringLiteral("01/01/1990"));
    f.controls().setText(IC::birthDate(2), QStringLiteral("01/06/1990"));

    // The under-age notice and the refused pair are both told while the form
    // loads; the refusal moves neither the tab nor the focus of a form not
    // yet shown, and the dates stay as stored.
    QCOMPARE(f.messageTexts(),
             (QStringList{"El socio que está registrando es menor de edad",
                          "La Fecha en que se constituye como socio no puede ser menor que la "
                          "fecha de nacimiento.",
                          "El socio que está registrando es menor de edad"}));
    QCOMPARE(f.state().currentTab(TabControl::SSTab1), 0);
    QVERIFY(f.state().focusControl.isEmpty());
    QCOMPARE(f.text(IC::joiningDate(1)), QStringLiteral("01/01/1990"));
}

// For each scroll value, the left place of each of the five column groups, with -1 meaning hidden.
void tst_PartnerTable::scroll_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("left"); // -1 hidden
    QTest::addRow("1: document, birth") << 1 << QList<int>{0, 3120, 4740, -1, -1};
    QTest::addRow("2: birth, country") << 2 << QList<int>{-1, 0, 1635, -1, -1};
    QTest::addRow("3: country, percentage") << 3 << QList<int>{-1, -1, 0, 3870, 4870};
    QTest::addRow("4: percentage, joining") << 4 << QList<int>{-1, -1, -1, 0, 1000};
}

void tst_PartnerTable::scroll()
{
    QFETCH(int, value);
    QFETCH(QList<int>, left);
    Partners f;
    // A value off the bar's range places nothing; the value then set moves it.
    f.controls().setValue(QStringLiteral("HScrollSocios"), 0);
    // All five groups stay visible after the value 0, so nothing has been placed yet.
    for (int g = 1; g <= 5; ++g)
        QVERIFY(f.control(IC::columnGroup(g)).visible);
    f.state().AlgunCambio = false;

    f.controls().setValue(QStringLiteral("HScrollSocios"), value);

    QCOMPARE(f.control(QStringLiteral("HScrollSocios")).value, value);
    for (int g = 0; g < 5; ++g) {
        QCOMPARE(f.control(IC::columnGroup(g + 1)).visible, left[g] >= 0);
        int places[5];
        // groupPlaces fills the five places for the value and returns true; the expected list must
        // match them one by one.
        QVERIFY(PartnerTable::groupPlaces(value, places));
        QCOMPARE(places[g], left[g]);
    }
    // Scrolling the table is not a change to the declaration.
    QVERIFY(!f.state().AlgunCambio);

    // Back to 1, whatever came before, gives the first places again.
    f.controls().setValue(QStringLiteral("HScrollSocios"), 1);
    QVERIFY(f.control(IC::columnGroup(1)).visible);
    QVERIFY(!f.control(IC::columnGroup(5)).visible);
}

// Box 265 holds 60 and box 268 the second value: 40 totals 100 and passes, 41 totals 101 and fails
// the sum, and 101 first fails on its own and then fails the sum.
void tst_PartnerTable::percentages_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("60 and 40") << "40" << QStringList{};
    QTest::addRow("60 and 41") << "41"
                               << QStringList{"La suma de porcentajes no puede ser mayor a 100%."};
    QTest::addRow("60 and 101") << "101"
                                << QStringList{"El Porcentaje no puede ser mayor a 100%.",
                                               "La suma de porcentajes no puede ser mayor a 100%."};
}

void tst_PartnerTable::percentages()
{
    QFETCH(QString, second);
    QFETCH(QStringList, messages);
    Partners f;
    f.model.setText(265, QStringLiteral("60"));
    f.model.setText(268, second);
    QCOMPARE(f.messageTexts(), messages);
    if (!messages.isEmpty()) {
        // A refused percentage moves the form to tab 5 and SSTab4 page 1.
        QCOMPARE(f.state().currentTab(TabControl::SSTab1), 5);
        QCOMPARE(f.state().currentTab(TabControl::SSTab4), 1);
    }
}

// GUI-less, since these tests use no widgets.
QTEST_GUILESS_MAIN(tst_PartnerTable)
#include "tst_partnertable.moc"
