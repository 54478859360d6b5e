/*
 * Checks the rate and box 113 that a sequence of answers leaves when the real tax formulas run on
 * box 100 at 10,000. Each row's answers are "control=index" pairs clicked in order, so a later
 * answer overrides an earlier one, as in zone 2 then zone 1 giving 10. Rows whose box 113 is typed
 * expect it unlocked and white; formula-filled rows expect it locked and grey. A separate slot
 * picks an accountant zone on a new declaration.
 */
#include "identificationfixture.h"

#include <QTest>

// The tax rate and box 113 as the answers leave them, with the real tax
// formulas on a taxable income of 10,000 (box 100, no other amounts).
class tst_AnswerRates : public QObject
{
    Q_OBJECT

  private slots:
    void rateAndTax_data();
    void rateAndTax();
    void accountantZone();
};

// The tax is the rate applied to 10,000, formatted with a thousands separator: 30 % gives "3,000",
// 5 % gives "500". The agreement row expects an empty typed box and rate 100.
void tst_AnswerRates::rateAndTax_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("tasa");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<bool>("typed"); // box 113 open for the user

    const QStringList regular = {"OptDomiciliado=1"};
    QTest::newRow("both Amazon questions No: general 30 %")
        << (regular + QStringList{"OptLeyAmazonia=0", "OptUbicAmazonia=0"}) << "30"
        << "3,000" << false;
    QTest::newRow("Amazon, fiscal domicile No: general 30 %")
        << (regular + QStringList{"OptUbicAmazonia=1", "OptDomFiscal=0"}) << "30"
        << "3,000" << false;
    QTest::newRow("Amazon zone 1: 10 %")
        << (regular + QStringList{"OptUbicAmazonia=1", "OptDomFiscal=1", "OptZona=0"}) << "10"
        << "1,000" << false;
    QTest::newRow("Amazon zone 2: 5 %")
        << (regular + QStringList{"OptLeyAmazonia=1", "OptDomFiscal=1", "OptZona=1"}) << "5"
        << "500" << false;
    QTest::newRow("zone 2 then zone 1: 10 %")
        << (regular + QStringList{"OptLeyAmazonia=1", "OptDomFiscal=1", "OptZona=1", "OptZona=0"})
        << "10"
        << "1,000" << false;
    QTest::newRow("agrarian promotion: 15 %") << (regular + QStringList{"OptAgraria=1"}) << "15"
                                              << "1,500" << false;
    QTest::newRow("agrarian after general: 15 %")
        << (regular + QStringList{"OptLeyAmazonia=0", "OptUbicAmazonia=0", "OptAgraria=1"}) << "15"
        << "1,500" << false;
    QTest::addRow("exonerated: 0, rate left at 100")
        << (regular + QStringList{"OptTipoCont=1"}) << "100"
        << "0" << false;
    QTest::addRow("stability agreement: typed, rate 100")
        << (regular + QStringList{"OptConvEstab=1"}) << "100"
        << "" << true;
    QTest::addRow("not domiciled after general: typed, rate kept")
        << (regular + QStringList{"OptLeyAmazonia=0", "OptUbicAmazonia=0", "OptDomiciliado=0"})
        << "30"
        << "3,000" << true;
}

void tst_AnswerRates::rateAndTax()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, tasa);
    QFETCH(QString, tax);
    QFETCH(bool, typed);
    IdentificationFixture f;
    // A contributor is set before the clicks, since the answers are applied to this declaration.
    f.state().sRuc = QStringLiteral("20493721659");
    f.model.setText(100, QStringLiteral("10000"));

    // "OptZona=1" splits into control "OptZona" and index 1.
    for (const QString &a : answers) {
        const QStringList kv = a.split(u'=');
        f.click(kv[0], kv[1].toInt());
    }

    QCOMPARE(f.session().gsTasa, tasa);
    QCOMPARE(f.model.text(113), tax);
    // A box open for typing is unlocked and white; otherwise it is locked and light grey.
    QCOMPARE(f.model.boxes().isLocked(113), !typed);
    QCOMPARE(f.model.boxes().backColor(113), typed ? BoxColor::White : BoxColor::LightGrey);
    QVERIFY(f.messages().shown.isEmpty());
}

// On a new declaration the zone list has 25 entries; choosing LIMA writes "15" to box 209, marks a
// change, and Enter (key code 13) then moves on.
void tst_AnswerRates::accountantZone()
{
    IdentificationFixture f;
    f.openNew();
    ItemList &zones = f.list(QStringLiteral("CmbZona"));
    QCOMPARE(zones.count(), 25);
    f.state().AlgunCambio = false;

    f.choose(QStringLiteral("CmbZona"), QStringLiteral("LIMA"));

    QCOMPARE(f.model.text(209), QStringLiteral("15"));
    QVERIFY(f.state().AlgunCambio);
    QVERIFY(f.rules().keyPress(QStringLiteral("CmbZona"), 13).moveOn);
}

QTEST_GUILESS_MAIN(tst_AnswerRates)
#include "tst_answerrates.moc"
