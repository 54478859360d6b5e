#include "identificationfixture.h"
#include "itemlist.h"

#include <QTest>

namespace {

using IC = IdentificationControls;

// A saved declaration put on the form as the load does: its boxes and texts
// first, then the lists and the answers selected from them.
struct Loaded : IdentificationFixture
{
    Loaded()
    {
        const DbError e = id.cargaListas();
        if (e.isError())
            qFatal("lists: %s", qPrintable(e.description));
        state().iAccion = 1;
        state().sRuc = QStringLiteral("20493721659");
        state().bCargando = true;
    }

    void load(const QStringList &flags, const QStringList &boxes)
    {
        for (const QString &f : flags) {
            const QStringList kv = f.split(u'=');
            const QuestionInfo *q = Questions::find(kv[0]);
            state().*q->flag = kv[1];
        }
        for (const QString &b : boxes) {
            const qsizetype eq = b.indexOf(u'=');
            model.setText(b.left(eq).toInt(), b.mid(eq + 1));
        }
        id.restoreLists();
        id.answers().restoreAnswers();
        state().bCargando = false;
    }
};

} // namespace

class tst_IdentificationLoad : public QObject
{
    Q_OBJECT

  private slots:
    void restoresAnswersAndPartners();
    void notDomiciledDeclaration();
    void rectifyingNoClosesUnansweredAgrarianDate_data();
    void rectifyingNoClosesUnansweredAgrarianDate();
    void amazonLawNoEmptiesLocationEvenWhileLoading();
};

void tst_IdentificationLoad::restoresAnswersAndPartners()
{
    Loaded f;
    f.controls().setText(QStringLiteral("TxtUbigeo"), QStringLiteral("160101"));
    for (const char *box : {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento"})
        f.controls().setText(QString::fromLatin1(box), QStringLiteral("LIMA-1"));
    f.controls().setText(QStringLiteral("TxtActFijAmazonia"), QStringLiteral("150000"));
    f.controls().setText(IC::birthDate(4), QStringLiteral("20/10/1955"));

    f.load({"OptTipoCont=0", "OptConvEstab=0", "OptAgraria=0", "OptDomiciliado=1",
            "OptLeyAmazonia=1", "OptDomFiscal=1", "OptZona=1", "OptRectifica=1"},
           {"209=16", "225=06", "226=20511122237",
            // Row 1 a domiciled company, row 2 a non-domiciled person with a
            // passport, row 3 a non-domiciled company, row 4 a domiciled
            // person, row 5 a type no list carries.
            "240=02", "245=06", "250=20511122237", "241=03", "246=07", "251=AB123", "261=9105",
            "242=04", "262=9023", "243=01", "248=01", "253=07654321", "244=09"});

    const FormState &s = f.state();
    QVERIFY(s.OptTipoCont.is(0));
    QVERIFY(s.OptConvEstab.is(0));
    QVERIFY(s.OptAgraria.is(0));
    QVERIFY(s.OptDomiciliado.is(1));
    QVERIFY(s.OptLeyAmazonia.is(1));
    QVERIFY(!s.OptUbicAmazonia.answered());
    QVERIFY(s.OptDomFiscal.is(1));
    QVERIFY(s.OptZona.is(1));
    QVERIFY(s.OptRectifica.is(1));
    // No reminder, no emptying of the location code while loading.
    QVERIFY(f.messages().shown.isEmpty());
    QVERIFY(s.amazonTabVisible());
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QStringLiteral("160101"));
    QCOMPARE(f.session().gsUbigeo, QStringLiteral("160101"));
    QVERIFY(f.control(QStringLiteral("CmdZona1")).enabled);
    QVERIFY(!f.control(QStringLiteral("Frame21")).enabled);
    QVERIFY(f.control(QStringLiteral("Frame22")).enabled);
    QCOMPARE(f.text(QStringLiteral("TxtOfReg")), QStringLiteral("LIMA-1"));
    QCOMPARE(f.text(QStringLiteral("TxtActFijAmazonia")), QStringLiteral("150000"));
    QCOMPARE(f.session().gsTasa, QStringLiteral("5"));

    QVERIFY(f.text(QStringLiteral("CmbZona")).startsWith(u"LORETO"));
    QCOMPARE(f.model.text(209), QStringLiteral("16"));
    QVERIFY(f.text(QStringLiteral("cboTipDocRepLegal")).startsWith(u"06  -  RUC"));
    QCOMPARE(f.model.boxes().maxLength(226), 11);

    // Row 1: the company's RUC, the list locked, no country.
    QVERIFY(f.text(IC::partnerType(1)).startsWith(u"02"));
    QVERIFY(f.text(IC::documentType(1)).startsWith(u"06"));
    QVERIFY(f.control(IC::documentType(1)).locked);
    QVERIFY(f.control(IC::documentType(1)).enabled);
    QCOMPARE(f.model.text(250), QStringLiteral("20511122237"));
    QVERIFY(!f.control(IC::country(1)).enabled);
    // Row 2: passport and country.
    QVERIFY(f.text(IC::documentType(2)).startsWith(u"07"));
    QVERIFY(!f.control(IC::documentType(2)).locked);
    QCOMPARE(f.model.text(251), QStringLiteral("AB123"));
    QVERIFY(f.text(IC::country(2)).startsWith(u"9105"));
    QCOMPARE(f.text(IC::countryName(2)), QStringLiteral("BRASIL"));
    QVERIFY(!f.control(IC::birthDate(2)).enabled);
    // Row 3: no document, a country.
    QCOMPARE(f.model.text(247), QStringLiteral("  "));
    QVERIFY(f.control(IC::documentType(3)).locked);
    QVERIFY(!f.control(IC::documentType(3)).enabled);
    QVERIFY(!f.model.boxes().isEnabled(252));
    QCOMPARE(f.text(IC::countryName(3)), QStringLiteral("ALEMANIA"));
    QCOMPARE(f.model.text(262), QStringLiteral("9023"));
    // Row 4: identity document with its birth date.
    QVERIFY(f.text(IC::documentType(4)).startsWith(u"01"));
    QVERIFY(f.control(IC::birthDate(4)).enabled);
    QCOMPARE(f.text(IC::birthDate(4)), QStringLiteral("20/10/1955"));
    QCOMPARE(f.model.text(253), QStringLiteral("07654321"));
    // Row 5: a stored type no item carries selects nothing; the box keeps it.
    QCOMPARE(f.id.list(IC::partnerType(5)).currentIndex(), -1);
    QCOMPARE(f.model.text(244), QStringLiteral("09"));
    QCOMPARE(f.id.list(IC::documentType(5)).currentIndex(), -1);
}

void tst_IdentificationLoad::notDomiciledDeclaration()
{
    Loaded f;
    f.session().gsTasa = QStringLiteral("30");
    f.load(
        {"OptTipoCont=0", "OptConvEstab=0", "OptAgraria=0", "OptDomiciliado=0", "OptRectifica=0"},
        {});

    const FormState &s = f.state();
    QVERIFY(s.OptDomiciliado.is(0));
    QVERIFY(!s.OptTipoCont.answered());
    QVERIFY(!s.OptConvEstab.answered());
    QVERIFY(!s.OptAgraria.answered());
    QCOMPARE(s.sExonerado, QStringLiteral("0"));
    QVERIFY(!s.amazonTabVisible());
    QVERIFY(!f.control(QStringLiteral("Frame12")).enabled);
    QVERIFY(!f.control(QStringLiteral("OptTipoCont(1)")).enabled);
    // The tax is typed under this regime: box 113 is open.
    QVERIFY(!f.model.boxes().isLocked(113));
    QCOMPARE(f.model.boxes().backColor(113), BoxColor::White);
    QCOMPARE(f.session().gsTasa, QStringLiteral("30"));
}

void tst_IdentificationLoad::rectifyingNoClosesUnansweredAgrarianDate_data()
{
    QTest::addColumn<QString>("rectifying");
    QTest::addColumn<bool>("closed");
    QTest::addRow("rectifying No") << "0" << true;
    QTest::addRow("rectifying Si") << "1" << false;
}

void tst_IdentificationLoad::rectifyingNoClosesUnansweredAgrarianDate()
{
    QFETCH(QString, rectifying);
    QFETCH(bool, closed);
    Loaded f;
    // A form whose agrarian question shows no answer and whose date is open.
    f.state().OptAgraria.selected = -1;
    f.controls().enable(QStringLiteral("MkePeriodo"));
    f.controls().enable(QStringLiteral("Label1(9)"));

    f.load({"OptRectifica=" + rectifying}, {});

    QCOMPARE(f.control(QStringLiteral("MkePeriodo")).enabled, !closed);
    QCOMPARE(f.control(QStringLiteral("Label1(9)")).enabled, !closed);
    QCOMPARE(f.control(QStringLiteral("MkePeriodo")).backColor,
             closed ? BoxColor::LightGrey : BoxColor::White);
}

void tst_IdentificationLoad::amazonLawNoEmptiesLocationEvenWhileLoading()
{
    Loaded f;
    f.controls().setText(QStringLiteral("TxtUbigeo"), QStringLiteral("160101"));
    f.load({"OptLeyAmazonia=0", "OptUbicAmazonia=0"}, {});
    QCOMPARE(f.text(QStringLiteral("TxtUbigeo")), QString());
    QCOMPARE(f.session().gsUbigeo, QString());
}

QTEST_GUILESS_MAIN(tst_IdentificationLoad)
#include "tst_identificationload.moc"
