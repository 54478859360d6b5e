#include "identificationfixture.h"
#include "identificationgate.h"

#include <QTest>

// The contributor of a new declaration when the declarations cannot be
// read: the pick is undone rather than taken for a contributor without a
// declaration or left half made.
class tst_ContributorChoice : public QObject
{
    Q_OBJECT

  private slots:
    void failedReadUndoesPick();
};

void tst_ContributorChoice::failedReadUndoesPick()
{
    IdentificationFixture f;
    f.openNew();
    f.messages().shown.clear();
    QVERIFY(
        !f.session().gdbBase.exec(QStringLiteral("ALTER TABLE CAB RENAME TO CAB_OLD")).isError());

    f.choose(QStringLiteral("CmbRuc"), QStringLiteral("20102938471"));

    QCOMPARE(f.state().sRuc, QString());
    QCOMPARE(f.state().sNuevaDecl, QString());
    QCOMPARE(f.list(QStringLiteral("CmbRuc")).currentIndex(), -1);
    // The failed reads are told as such (the header is read by the load of
    // the name and by the check of an existing declaration).
    QVERIFY(!f.messages().shown.isEmpty());
    for (const auto &m : f.messages().shown) {
        QCOMPARE(m.title, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        QVERIFY(m.text.startsWith(u"Error Número : "));
    }
    // The identification tab then asks for a contributor again.
    const auto refusal = IdentificationGate::firstRefusal(f.model);
    QVERIFY(refusal);
    QCOMPARE(refusal->message, QStringLiteral("Debe seleccionar un Contribuyente."));
}

QTEST_GUILESS_MAIN(tst_ContributorChoice)
#include "tst_contributorchoice.moc"
