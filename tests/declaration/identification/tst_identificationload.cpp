#include "identificationfixture.h"

#include <QTest>

namespace {

using IC = IdentificationControls;

const QString kRuc = QStringLiteral("20451872363");

// The demo's saved declaration, with some of its stored boxes replaced
// ("box=value"; an empty value removes the row), opened as the list opens
// it: its boxes, lists and answers put on the form by the load.
struct Loaded : IdentificationFixture
{
    explicit Loaded(const QStringList &rows = {})
    {
        for (const QString &r : rows) {
            const qsizetype eq = r.indexOf(u'=');
            const QString box = r.left(eq).rightJustified(3, u'0');
            const QString value = r.mid(eq + 1);
            const DbError removed = session().gdbBase.exec(
                QStringLiteral("DELETE FROM DET WHERE DOC_ID_D = ? AND CASILLA = ?"), {kRuc, box});
            if (removed.isError())
                qFatal("%s", qPrintable(removed.description));
            if (value.isEmpty())
                continue;
            const DbError added = session().gdbBase.exec(
                QStringLiteral(
                    "INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, "
                    "i_valor, idcasilla, cNumero) VALUES (?, 6, '2001', '0935', ?, ?, "
                    "'01', '000000')"),
                {kRuc, box, value});
            if (added.isError())
                qFatal("%s", qPrintable(added.description));
        }
        session().giOpcion = 1;
        state().iAccion = 1;
        state().sRuc = kRuc;
        state().sRazon = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");
        form.Form_Load();
    }
};

} // namespace

class tst_IdentificationLoad : public QObject
{
    Q_OBJECT

  private slots:
    void savedDeclaration();
    void amazonDeclarationWithEveryPartnerKind();
    void notDomiciledDeclaration();
    void amazonLawNoEmptiesLocationEvenWhileLoading();
    void underAgePartnerToldWhileLoading();
};

void tst_IdentificationLoad::savedDeclaration()
{
    Loaded f;
    const FormState &s = f.state();
    QVERIFY(s.OptTipoCont.is(0));
    QVERIFY(s.OptConvEstab.is(0));
    QVERIFY(s.OptAgraria.is(0));
    QVERIFY(s.OptRectifica.is(0));
    QVERIFY(s.OptDomiciliado.is(1));
    QVERIFY(s.OptLeyAmazonia.is(0));
    QVERIFY(s.OptUbicAmazonia.is(0));
    QVERIFY(!s.OptDomFiscal.answered());
    QVERIFY(s.amazonTabVisible());
    QVERIFY(!f.control(QStringLiteral("Frame20")).enabled);
    QVERIFY(!s.AlgunCambio);
    QCOMPARE(f.messageTexts(), QStringList());

    QVERIFY(f.list(QStringLiteral("CmbZona")).currentText().startsWith(u"LIMA"));
    QVERIFY(f.list(QStringLiteral("cboTipDocRepLegal")).currentText().startsWith(u"01"));
    QCOMPARE(f.model.boxes().maxLength(226), 8);
    // Row 1: a domiciled person with an identity document and birth date.
    QVERIFY(f.list(IC::partnerType(1)).currentText().startsWith(u"01"));
    QVERIFY(f.list(IC::documentType(1)).currentText().startsWith(u"01"));
    QVERIFY(!f.control(IC::documentType(1)).locked);
    QVERIFY(f.control(IC::birthDate(1)).enabled);
    QCOMPARE(f.text(IC::birthDate(1)), QStringLiteral("15/08/1962"));
    QVERIFY(!f.control(IC::country(1)).enabled);
    QCOMPARE(f.text(IC::names(1)), QStringLiteral("GARCIA PEREZ JUAN CARLOS"));
    // Row 2: a domiciled company, its RUC forced, no birth date, no country.
    QVERIFY(f.list(IC::documentType(2)).currentText().startsWith(u"06"));
    QVERIFY(f.control(IC::documentType(2)).locked);
    QVERIFY(f.control(IC::documentType(2)).enabled);
    QCOMPARE(f.model.text(251), QStringLiteral("20511122237"));
    QVERIFY(!f.control(IC::birthDate(2)).enabled);
    QCOMPARE(f.text(IC::joiningDate(2)), QStringLiteral("01/06/1998"));
    QCOMPARE(f.list(IC::country(2)).count(), 0);
    // Rows 3 to 5: nothing stored, nothing chosen.
    QCOMPARE(f.list(IC::partnerType(3)).currentIndex(), -1);
}

void tst_IdentificationLoad::amazonDeclarationWithEveryPartnerKind()
{
    Loaded f({"810=1", "809=", "860=1", "811=1", "812=160101", "280=IQUITOS", "281=11002233",
              "282=45", "283=C-00012", "223=350000",
              // Row 3 a non-domiciled company with its country, row 4 a
              // non-domiciled person with a passport and a country, row 5 a
              // type no list carries.
              "242=04", "262=9023", "243=03", "248=07", "253=AB123456", "263=9105", "244=09"});
    const FormState &s = f.state();
    QVERIFY(s.OptLeyAmazonia.is(1));
    QVERIFY(!s.OptUbicAmazonia.answered());
    QVERIFY(s.OptDomFiscal.is(1));
    QVERIFY(s.OptZona.is(1));
    QVERIFY(f.control(QStringLiteral("CmdZona1")).enabled);
    QVERIFY(!f.control(QStringLiteral("Frame21")).enabled);
    QVERIFY(f.control(QStringLiteral("Frame22")).enabled);
    QVERIFY(f.control(QStringLiteral("OptZona(0)")).enabled);
    // The Amazon "Si" answers keep the stored location code while loading.
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QStringLiteral("160101"));
    QCOMPARE(f.session().gsUbigeo, QStringLiteral("160101"));
    QCOMPARE(f.text(QStringLiteral("TxtOfReg")), QStringLiteral("IQUITOS"));
    QCOMPARE(f.text(QStringLiteral("TxtActFijAmazonia")), QStringLiteral("350000"));
    QCOMPARE(f.session().gsTasa, QStringLiteral("5"));
    QVERIFY(!s.AlgunCambio);
    QCOMPARE(f.messageTexts(), QStringList());

    // Row 3: no document, the country chosen.
    QCOMPARE(f.model.text(247), QStringLiteral("  "));
    QVERIFY(f.control(IC::documentType(3)).locked);
    QVERIFY(!f.control(IC::documentType(3)).enabled);
    QVERIFY(!f.model.boxes().isEnabled(252));
    QVERIFY(f.list(IC::country(3)).currentText().startsWith(u"9023"));
    QCOMPARE(f.text(IC::countryName(3)), QStringLiteral("ALEMANIA"));
    // Row 4: passport and country.
    QVERIFY(f.list(IC::documentType(4)).currentText().startsWith(u"07"));
    QVERIFY(!f.control(IC::documentType(4)).locked);
    QCOMPARE(f.model.text(253), QStringLiteral("AB123456"));
    QVERIFY(!f.control(IC::birthDate(4)).enabled);
    QCOMPARE(f.text(IC::countryName(4)), QStringLiteral("BRASIL"));
    // Row 5: the stored type selects nothing; the box keeps it.
    QCOMPARE(f.list(IC::partnerType(5)).currentIndex(), -1);
    QCOMPARE(f.model.text(244), QStringLiteral("09"));
}

void tst_IdentificationLoad::notDomiciledDeclaration()
{
    Loaded f({"807=0", "809=", "810="});
    const FormState &s = f.state();
    QVERIFY(s.OptDomiciliado.is(0));
    QVERIFY(!s.OptTipoCont.answered());
    QVERIFY(!s.OptConvEstab.answered());
    QVERIFY(!s.OptAgraria.answered());
    QCOMPARE(s.sExonerado, QStringLiteral("0"));
    QVERIFY(!s.amazonTabVisible());
    QVERIFY(!f.control(QStringLiteral("Frame12")).enabled);
    QVERIFY(!f.control(QStringLiteral("OptTipoCont(1)")).enabled);
    QVERIFY(!f.control(QStringLiteral("MkePeriodo")).enabled);
    // The tax is typed under this regime: box 113 is open.
    QVERIFY(!f.model.boxes().isLocked(113));
}

void tst_IdentificationLoad::amazonLawNoEmptiesLocationEvenWhileLoading()
{
    Loaded f({"812=160101"});
    QVERIFY(f.state().OptLeyAmazonia.is(0));
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QString());
    QCOMPARE(f.session().gsUbigeo, QString());
}

void tst_IdentificationLoad::underAgePartnerToldWhileLoading()
{
    Loaded f({"255=19900601", "270=19890101"});
    QCOMPARE(f.messageTexts(),
             (QStringList{"El socio que está registrando es menor de edad",
                          "La Fecha en que se constituye como socio no puede ser menor que la "
                          "fecha de nacimiento."}));
    // The form opens on its identification tab, the dates as stored.
    QCOMPARE(f.state().currentTab(TabControl::SSTab1), 0);
    QCOMPARE(f.text(IC::birthDate(1)), QStringLiteral("01/06/1990"));
    QCOMPARE(f.text(IC::joiningDate(1)), QStringLiteral("01/01/1989"));
}

QTEST_GUILESS_MAIN(tst_IdentificationLoad)
#include "tst_identificationload.moc"
