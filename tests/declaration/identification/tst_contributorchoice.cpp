#include "identificationfixture.h"
#include "itemlist.h"

#include <QTest>

namespace {

QString item(const char *ruc, const char *name)
{
    return QString::fromLatin1(ruc) + QString(7, u' ') + QString::fromLatin1(name);
}

const QString kNew = item("20102938471", "TEXTILES SAN MARTIN DE PORRES S.A.");
const QString kNew2 = item("20336518297", "DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.");
// This contributor has a saved declaration of 2001 in the demo data.
const QString kDeclared = item("20451872363", "CONSTRUCTORA LOS ANDES S.A.C.");
const QString kYaExiste = QStringLiteral("La declaración que desea registrar ya existe, elija la "
                                         "opción modificar declaración o elija otro "
                                         "contribuyente.");

// A new declaration's contributor list, with the load that setting the name
// runs recorded: the RUC it looked for, and whether the boxes were emptied.
struct Choice : IdentificationFixture
{
    Choice()
    {
        ItemList &l = id.list(QStringLiteral("CmbRuc"));
        l.addItem(kNew);
        l.addItem(kDeclared);
        l.addItem(kNew2);
        id.contributor().setBoxLoading(
            [this] {
                loads << state().sRuc;
                return false;
            },
            [this] { ++emptied; });
        state().AlgunCambio = false;
    }
    void pick(int index) { id.list(QStringLiteral("CmbRuc")).setCurrentIndex(index); }

    QStringList loads;
    int emptied = 0;
};

} // namespace

class tst_ContributorChoice : public QObject
{
    Q_OBJECT

  private slots:
    void newContributor();
    void declaredContributorRefused();
    void secondPickAfterRefusal();
    void failedReadUndoesPick();
    void openedDeclarationOnlyShowsName();
    void declarationExists_data();
    void declarationExists();
    void loadFindingRowsEmptiesNothing();
};

void tst_ContributorChoice::newContributor()
{
    Choice f;
    f.pick(0);

    QCOMPARE(f.state().sRuc, QStringLiteral("20102938471"));
    QCOMPARE(f.state().sNuevaDecl, QStringLiteral("S"));
    // Characters 16-65 of the item: the last three of the seven blanks and the name.
    QCOMPARE(f.text(QStringLiteral("TxtRazon")),
             QStringLiteral("   TEXTILES SAN MARTIN DE PORRES S.A."));
    QCOMPARE(f.loads, QStringList{"20102938471"});
    QCOMPARE(f.emptied, 1);
    QCOMPARE(f.state().focusControl, QStringLiteral("TxtTelefono"));
    QCOMPARE(f.session().barraEstado.numdoc(), QStringLiteral("20102938471"));
    QCOMPARE(f.session().barraEstado.razonsocial(),
             QStringLiteral("TEXTILES SAN MARTIN DE PORRES S.A."));
    QCOMPARE(f.session().barraEstado.periodo_ejercicio(), QStringLiteral("2001"));
    QCOMPARE(f.session().barraEstado.formulario(), QStringLiteral("0935"));
    QCOMPARE(f.control(QStringLiteral("CmbRuc")).width, 1370);
    QCOMPARE(f.control(QStringLiteral("CmbRuc")).dropDownChars, 45);
    QCOMPARE(f.text(QStringLiteral("CmbRuc")), kNew);
    QVERIFY(f.state().AlgunCambio);
    QVERIFY(f.messages().shown.isEmpty());
}

void tst_ContributorChoice::declaredContributorRefused()
{
    Choice f;
    f.state().tab[size_t(TabControl::SSTab1)] = 3;
    f.pick(1);

    QCOMPARE(f.state().sRuc, QString());
    QCOMPARE(f.state().sNuevaDecl, QStringLiteral("N"));
    QCOMPARE(f.messageTexts(), QStringList{kYaExiste});
    QCOMPARE(f.messages().shown[0].icon, MessageSink::Icon::Critical);
    QCOMPARE(f.messages().shown[0].title, BoxModel::Caption);
    QCOMPARE(f.state().currentTab(TabControl::SSTab1), 0);
    QCOMPARE(f.state().focusControl, QStringLiteral("CmbRuc"));
    for (const char *page : {"frame1(1)", "frame1(2)", "frame1(4)", "frame1(5)"})
        QVERIFY2(!f.control(QString::fromLatin1(page)).visible, page);
    // The name stays, the list keeps the refused contributor, and the form
    // holds no boxes of anybody.
    QCOMPARE(f.text(QStringLiteral("TxtRazon")),
             QStringLiteral("   CONSTRUCTORA LOS ANDES S.A.C."));
    QCOMPARE(f.text(QStringLiteral("CmbRuc")), kDeclared);
    QCOMPARE(f.loads, QStringList{QString()});
    QCOMPARE(f.emptied, 1);
}

void tst_ContributorChoice::secondPickAfterRefusal()
{
    Choice f;
    f.pick(1);
    f.messages().shown.clear();

    f.pick(2);

    QCOMPARE(f.state().sRuc, QStringLiteral("20336518297"));
    QCOMPARE(f.state().sNuevaDecl, QStringLiteral("S"));
    QCOMPARE(f.loads, (QStringList{QString(), "20336518297"}));
    QVERIFY(f.messages().shown.isEmpty());
    QCOMPARE(f.state().focusControl, QStringLiteral("TxtTelefono"));
}

void tst_ContributorChoice::failedReadUndoesPick()
{
    Choice f;
    f.id.contributor().setLookup([](const QString &, DbError *error) {
        error->number = 3051;
        error->description = QStringLiteral("bloqueada");
        return false;
    });
    f.pick(0);

    QCOMPARE(f.state().sRuc, QString());
    QCOMPARE(f.id.list(QStringLiteral("CmbRuc")).currentIndex(), -1);
    QCOMPARE(f.text(QStringLiteral("CmbRuc")), QString());
    QCOMPARE(f.text(QStringLiteral("TxtRazon")), QString());
    QVERIFY(f.loads.isEmpty());
    QCOMPARE(f.messages().shown.size(), 1);
    QCOMPARE(f.messages().shown[0].title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
    QVERIFY(f.messages().shown[0].text.startsWith(u"Error Número : 3051"));
}

void tst_ContributorChoice::openedDeclarationOnlyShowsName()
{
    Choice f;
    f.state().iAccion = 1;
    f.state().sRuc = QStringLiteral("20451872363");
    f.pick(0);

    QCOMPARE(f.text(QStringLiteral("TxtRazon")),
             QStringLiteral("   TEXTILES SAN MARTIN DE PORRES S.A."));
    QCOMPARE(f.state().sRuc, QStringLiteral("20451872363"));
    QCOMPARE(f.state().sNuevaDecl, QString());
    QCOMPARE(f.control(QStringLiteral("CmbRuc")).width, 1370);
    QVERIFY(f.messages().shown.isEmpty());
    QVERIFY(f.session().barraEstado.numdoc().isEmpty());
}

void tst_ContributorChoice::declarationExists_data()
{
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QString>("periodo");
    QTest::addColumn<bool>("exists");
    QTest::addRow("saved declaration of 2001") << "20451872363"
                                               << "2001" << true;
    QTest::addRow("another period") << "20451872363"
                                    << "2002" << false;
    QTest::addRow("no declaration") << "20102938471"
                                    << "2001" << false;
}

void tst_ContributorChoice::declarationExists()
{
    QFETCH(QString, ruc);
    QFETCH(QString, periodo);
    QFETCH(bool, exists);
    IdentificationFixture f;
    f.session().gsPeriodo = periodo;
    DbError error;
    QCOMPARE(ContributorChoice::declarationExists(f.session(), ruc, &error), exists);
    QVERIFY(!error.isError());
}

void tst_ContributorChoice::loadFindingRowsEmptiesNothing()
{
    IdentificationFixture f;
    int emptied = 0;
    f.id.contributor().setBoxLoading([] { return true; }, [&] { ++emptied; });
    f.controls().setText(QStringLiteral("TxtRazon"), QStringLiteral("   ALGUIEN"));
    QCOMPARE(emptied, 0);
    // Setting the same name again is no change: nothing runs.
    f.id.contributor().setBoxLoading([] { return false; }, [&] { ++emptied; });
    f.controls().setText(QStringLiteral("TxtRazon"), QStringLiteral("   ALGUIEN"));
    QCOMPARE(emptied, 0);
}

QTEST_GUILESS_MAIN(tst_ContributorChoice)
#include "tst_contributorchoice.moc"
