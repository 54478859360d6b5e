/*
 * Checks the two declaration deletes against the list fixture's database: EliminaDeclaracion for a
 * saved declaration and EliminaDeclaracionEnviada for one sent copy, keyed by RUC and copy number.
 * Each test gets a fresh TestWorkspace with the fixture built in init. The counts helper takes one
 * row count per table for a RUC before and after a delete, so whole tables can be compared as
 * lists. The failure test plants a trigger that aborts deletes on one table, checks that nothing
 * changed, then drops it and checks that a second delete empties all six tables.
 */
#include "declarationdelete.h"
#include "listfixture.h"
#include "testworkspace.h"

#include <QTest>

// Deleting a saved declaration or one sent copy: every row goes, or none.
class TestDeclarationDelete : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void savedDeclarationGoesFromEveryTable();
    void savedDeleteNeverTouchesSentCopies();
    void sentDeleteTakesOnlyItsCopy();
    void keyComparedAsListed();
    void failureHalfWayLeavesEverything_data();
    void failureHalfWayLeavesEverything();

  private:
    // Returns one count per table, in the order of tables, so a result compares directly against
    // QList<int>(6, 0) or against an earlier snapshot; an empty correl is passed on to
    // ListFixture::count as it is.
    QList<int> counts(const QStringList &tables, const QString &ruc,
                      const QString &correl = QString());
    std::unique_ptr<TestWorkspace> m_ws;
};

void TestDeclarationDelete::init()
{
    // A new workspace for each test function, so deletes and triggers of one test never reach the
    // next; a failed QVERIFY here stops the test before it runs on a broken database.
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY_DB(ListFixture::build(m_ws->session()));
}

QList<int> TestDeclarationDelete::counts(const QStringList &tables, const QString &ruc,
                                         const QString &correl)
{
    QList<int> result;
    for (const QString &table : tables)
        result.append(ListFixture::count(m_ws->session().gdbBase, table, ruc, correl));
    return result;
}

void TestDeclarationDelete::savedDeclarationGoesFromEveryTable()
{
    Session &s = m_ws->session();
    const QString ruc = ListFixture::demoSaved;
    // Precondition: the saved declaration has rows in every table, otherwise the zeros checked
    // afterwards would prove nothing.
    for (int n : counts(ListFixture::savedTables, ruc))
        QVERIFY(n > 0);
    // Snapshot of another contributor, to show the delete stays within its own RUC.
    const QList<int> other = counts(ListFixture::savedTables, QStringLiteral("20102938471"));

    QVERIFY_DB(EliminaDeclaracion(s, ruc));

    QCOMPARE(counts(ListFixture::savedTables, ruc), QList<int>(6, 0));
    QCOMPARE(counts(ListFixture::savedTables, QStringLiteral("20102938471")), other);
    // The SQL left in gsSql after the call is the CAB delete, so CAB is the last table the delete
    // touches.
    QVERIFY(s.gsSql.startsWith(QLatin1String("DELETE FROM CAB")));
}

void TestDeclarationDelete::savedDeleteNeverTouchesSentCopies()
{
    Session &s = m_ws->session();
    // 20336518297 has a saved declaration of 2001 and 2000 and two sent copies.
    const QString ruc = ListFixture::demoSent;
    // Every sent table holds rows for this RUC, so the unchanged counts afterwards show the saved
    // delete left them alone.
    const QList<int> sent = counts(ListFixture::sentTables, ruc);
    for (int n : sent)
        QVERIFY(n > 0);

    QVERIFY_DB(EliminaDeclaracion(s, ruc));

    // One row survives in the last of savedTables, and the query below shows CAB still holds the
    // 2000 header: only the declaration of the session's period went.
    QCOMPARE(counts(ListFixture::savedTables, ruc), (QList<int>{0, 0, 0, 0, 0, 1}));
    QCOMPARE(s.gdbBase.scalar(QStringLiteral("SELECT periodo FROM CAB WHERE doc_id_d = ?"), {ruc})
                 .toString(),
             QStringLiteral("2000"));
    QCOMPARE(counts(ListFixture::sentTables, ruc), sent);
}

void TestDeclarationDelete::sentDeleteTakesOnlyItsCopy()
{
    Session &s = m_ws->session();
    const QString ruc = ListFixture::demoSent;
    // Copy 02, the saved declaration and another RUC's copies are all snapshotted, and each must
    // come through the delete of copy 01 unchanged.
    const QList<int> copy2 = counts(ListFixture::sentTables, ruc, QStringLiteral("02"));
    const QList<int> saved = counts(ListFixture::savedTables, ruc);
    const QList<int> otherRuc = counts(ListFixture::sentTables, QStringLiteral("10408159364"));
    for (int n : counts(ListFixture::sentTables, ruc, QStringLiteral("01")))
        QVERIFY(n > 0);

    QVERIFY_DB(EliminaDeclaracionEnviada(s, ruc, QStringLiteral("01")));

    QCOMPARE(counts(ListFixture::sentTables, ruc, QStringLiteral("01")), QList<int>(6, 0));
    QCOMPARE(counts(ListFixture::sentTables, ruc, QStringLiteral("02")), copy2);
    QCOMPARE(counts(ListFixture::savedTables, ruc), saved);
    QCOMPARE(counts(ListFixture::sentTables, QStringLiteral("10408159364")), otherRuc);
}

void TestDeclarationDelete::keyComparedAsListed()
{
    Session &s = m_ws->session();
    // A RUC with a trailing blank is another key: nothing of the listed
    // declaration goes.
    const QList<int> before = counts(ListFixture::savedTables, ListFixture::demoSaved);
    // The call itself succeeds: a key that matches no row is no error, it simply deletes nothing.
    QVERIFY_DB(EliminaDeclaracion(s, ListFixture::demoSaved + u' '));
    QCOMPARE(counts(ListFixture::savedTables, ListFixture::demoSaved), before);
}

void TestDeclarationDelete::failureHalfWayLeavesEverything_data()
{
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("failingTable");
    // Each row names the table whose delete is made to fail; the row names tell how far the delete
    // had got, so tables already emptied must come back too.
    QTest::addRow("saved: DET refuses after four tables went") << false << "DET";
    QTest::addRow("saved: CAB refuses last") << false << "CAB";
    QTest::addRow("sent: non-domiciled rows refuse after HCAB went") << true << "HF935NODOMIC";
    QTest::addRow("sent: reinvestment rows refuse last") << true << "HF935REPROV";
}

void TestDeclarationDelete::failureHalfWayLeavesEverything()
{
    QFETCH(bool, sent);
    QFETCH(QString, failingTable);
    Session &s = m_ws->session();
    const QString ruc = sent ? ListFixture::demoSent : ListFixture::demoSaved;
    const QStringList &tables = sent ? ListFixture::sentTables : ListFixture::savedTables;
    // The trigger aborts every delete on that table with a known text, which the returned error
    // description must carry.
    QVERIFY_DB(s.gdbBase.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 "
                                             "BEGIN SELECT RAISE(ABORT, 'fila protegida'); END")
                                  .arg(failingTable)));
    // Saved declarations have no copy number; an empty correl makes the counts cover the whole
    // RUC.
    const QString correl = sent ? QStringLiteral("01") : QString();
    const QList<int> before = counts(tables, ruc, correl);

    const DbError e = sent ? EliminaDeclaracionEnviada(s, ruc, correl) : EliminaDeclaracion(s, ruc);

    QVERIFY(e.isError());
    QVERIFY2(e.description.contains(QLatin1String("fila protegida")), qPrintable(e.description));
    QCOMPARE(counts(tables, ruc, correl), before);
    // The failed delete left no transaction open: the next one works.
    QVERIFY_DB(s.gdbBase.exec(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY_DB(sent ? EliminaDeclaracionEnviada(s, ruc, correl) : EliminaDeclaracion(s, ruc));
    // With the trigger gone the same call now empties all six tables of this key.
    QCOMPARE(counts(tables, ruc, correl), QList<int>(6, 0));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestDeclarationDelete)
#include "tst_declarationdelete.moc"
