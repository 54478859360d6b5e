#include "filemode.h"
#include "nonregularfile.h"
#include "singleinstance.h"
#include "summaryfixture.h"
#include "summaryrun.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The whole run in this process: what a good command line leaves behind,
// what a refused or failed one does not, and the exit it reports.
class TestSummaryRun : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void writesAndCopiesTheSummary();
    void refusedCommandLines_data();
    void refusedCommandLines();
    void noDeclaration();
    void secondInstance();
    void replacesTheCopyInTmp();
    void shortCommandLineRuns();
    void failedLogon();
    void missingProgramFolder();
    void incompleteSummaryIsNotCopied();
    void failedConversionIsNotCopied();
    void unwritableTraceKeepsTheSummary();
    void userNameKeepsItsBlanks();
    void refusedRunKeepsTheEarlierSummary_data();
    void refusedRunKeepsTheEarlierSummary();
    void failedLaterStepPutsTheEarlierSummaryBack_data();
    void failedLaterStepPutsTheEarlierSummaryBack();
    void failedCopyKeepsTheOlderCopy_data();
    void failedCopyKeepsTheOlderCopy();
    void copyInPlaceOfALinkIsForTheOwnerOnly();
    void linkIsNoEarlierSummary();
};

namespace {

const QString Demo = QStringLiteral("0620451872363    0935200100100012345");
const QString Base = QStringLiteral("0935200100100012345");

struct Run
{
    SummaryFixture f;
    QTemporaryDir locks;
    SingleInstance instance{QStringLiteral("0935REP"), locks.path()};
    QStringList diagnostics; // what the run told whoever started it

    SummaryRun::Exit run(const QString &commandLine)
    {
        SummaryRun r(*f.session, instance);
        r.setClock(&SummaryFixture::now);
        r.setDiagnostics([this](const QString &text) { diagnostics << text; });
        return r.Main(commandLine);
    }
    // The trace holds the two header queries of the run and nothing else.
    void verifyTraceHoldsTheTwoQueries()
    {
        const QStringList trace = SummaryFixture::lines(f.program() + "Trace.txt");
        QCOMPARE(trace.size(), 2);
        for (const QString &line : trace)
            QVERIFY2(line.startsWith("20/03/2002 09:05:07 SELECT * FROM CAB WHERE "),
                     qPrintable(line));
    }
    int spoolRows() { return countRows("SPOOL"); }
    int countRows(const QString &table)
    {
        Database db;
        if (db.openUnchecked(f.ws.paths().databaseFile, false).isError())
            return -1;
        return db.scalar("SELECT count(*) FROM " + table).toInt();
    }
    // Nothing written: report and temporary folders empty, no trace, no
    // spool row.
    void verifyNothingWritten()
    {
        QCOMPARE(SummaryFixture::entries(f.rpt()), QStringList());
        QCOMPARE(SummaryFixture::entries(f.tmp()), QStringList());
        QVERIFY(!QFileInfo::exists(f.program() + "Trace.txt"));
        QCOMPARE(spoolRows(), 0);
    }
};

} // namespace

// A connection removed while a handle to it lives stays open behind Qt's
// warning on standard error; no run may cause it.
void TestSummaryRun::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("removeDatabase")));
}

void TestSummaryRun::writesAndCopiesTheSummary()
{
    Run r;
    QCOMPARE(r.run(Demo), SummaryRun::Done);
    QVERIFY(r.f.ws.messages.shown.isEmpty());
    QCOMPARE(SummaryFixture::entries(r.f.rpt()),
             (QStringList{"00000001.PRN", Base + ".PRN", Base + ".txt"}));
    QCOMPARE(SummaryFixture::entries(r.f.tmp()), QStringList{Base + ".TXT"});
    const QByteArray plain = SummaryFixture::read(r.f.rpt() + Base + ".PRN");
    QCOMPARE(plain.count("\r\n"), 11);
    QCOMPARE(SummaryFixture::read(r.f.rpt() + Base + ".txt"), plain);
    QCOMPARE(SummaryFixture::read(r.f.tmp() + Base + ".TXT"), plain);
    QCOMPARE(r.spoolRows(), 1);
    r.verifyTraceHoldsTheTwoQueries();
    QVERIFY(r.diagnostics.isEmpty());
}

void TestSummaryRun::refusedCommandLines_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("reason");
    QTest::addRow("empty") << ""
                           << "está vacía";
    QTest::addRow("only blanks") << QString(36, ' ') << "está vacía";
    QTest::addRow("slash in the form") << "0620451872363    09/5200100100012345"
                                       << "el campo formulario (columnas 18 a 21) contiene \"/\"";
    QTest::addRow("backslash in the period")
        << "0620451872363    0935..\\100100012345"
        << "el campo periodo (columnas 22 a 27) contiene \"\\\"";
    QTest::addRow("parent folder in the number")
        << "0620451872363    0935200100100/../x"
        << "el campo número NC (columnas 29 a 36) contiene \"/\"";
    QTest::addRow("dots in the number") << "0620451872363    093520010010..0012"
                                        << "el campo número NC (columnas 29 a 36) contiene \".\"";
    QTest::addRow("dot as indicator") << "0620451872363    0935200100.00012345"
                                      << "el campo indicador (columna 28) contiene \".\"";
    QTest::addRow("control character in the document number")
        << "06204518\t2363    0935200100100012345"
        << "el campo número de documento (columnas 3 a 17) contiene un carácter de control";
    QTest::addRow("NUL in the number")
        << QString("0620451872363    09352001001000") + QChar(0) + "2345"
        << "contiene un carácter de control";
    QTest::addRow("eight digits: a declaration's spool file name") << "0620451872363    09352001"
                                                                   << "\"09352001\"";
    QTest::addRow("no base name") << "0620451872363    "
                                  << "no da nombre";
}

void TestSummaryRun::refusedCommandLines()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, reason);
    Run r;
    QCOMPARE(r.run(commandLine), SummaryRun::CommandLineRefused);
    QCOMPARE(r.f.ws.messages.shown.size(), 1);
    const auto &shown = r.f.ws.messages.shown[0];
    QVERIFY2(shown.text.startsWith("La línea de comandos no es válida: "), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
    QCOMPARE(shown.title, QString("Presentación Zel"));
    r.verifyNothingWritten();
}

void TestSummaryRun::noDeclaration()
{
    Run r;
    QCOMPARE(r.run("0620102938471    0935200100100012345"), SummaryRun::NoDeclaration);
    QVERIFY(r.f.ws.messages.shown.isEmpty());
    QCOMPARE(SummaryFixture::entries(r.f.tmp()), QStringList());
    QVERIFY(!QFileInfo::exists(r.f.rpt() + Base + ".txt"));
    r.verifyTraceHoldsTheTwoQueries();
    QCOMPARE(r.diagnostics.size(), 1);
    QVERIFY2(
        r.diagnostics[0].contains("No existe la declaración tipo \"06\" número "
                                  "\"20102938471    \" formulario \"0935\" periodo \"200100\""),
        qPrintable(r.diagnostics[0]));
}

void TestSummaryRun::secondInstance()
{
    Run r;
    SingleInstance other("0935REP", r.locks.path());
    QVERIFY(other.tryLock());
    QCOMPARE(r.run(Demo), SummaryRun::AlreadyRunning);
    QCOMPARE(r.f.ws.messages.shown.size(), 1);
    QCOMPARE(r.f.ws.messages.shown[0].text, QString("La aplicación ya se encuentra en Ejecución"));
    QCOMPARE(r.f.ws.messages.shown[0].title, QString("Presentación Zel"));
    QCOMPARE(r.f.ws.messages.shown[0].icon, MessageSink::Icon::Information);
    r.verifyNothingWritten();
}

void TestSummaryRun::replacesTheCopyInTmp()
{
    Run r;
    for (const QString &name : {Base + ".TXT", Base + ".txt"}) {
        QFile old(r.f.tmp() + name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("anterior\r\n");
    }
    QCOMPARE(r.run(Demo), SummaryRun::Done);
    QCOMPARE(SummaryFixture::entries(r.f.tmp()), QStringList{Base + ".TXT"});
    QCOMPARE(SummaryFixture::read(r.f.tmp() + Base + ".TXT"),
             SummaryFixture::read(r.f.rpt() + Base + ".PRN"));
}

void TestSummaryRun::shortCommandLineRuns()
{
    Run r;
    QCOMPARE(r.run("0620451872363    0935200100"), SummaryRun::Done);
    QCOMPARE(SummaryFixture::entries(r.f.tmp()), QStringList{"0935200100.TXT"});
    QVERIFY(SummaryFixture::lines(r.f.tmp() + "0935200100.TXT").last().startsWith("NC   Fec."));
}

void TestSummaryRun::failedLogon()
{
    Run r;
    IniFile(r.f.ws.paths().settingsFile).setValue("Options", "DBName", "falta.db");
    QCOMPARE(r.run(Demo), SummaryRun::NotStarted);
    QCOMPARE(r.f.ws.messages.shown.size(), 1);
    QCOMPARE(r.f.ws.messages.shown[0].title, QString("Error de Conección"));
    QVERIFY(r.f.ws.messages.shown[0].text.endsWith("\n 3024"));
    r.verifyNothingWritten();
    QVERIFY(!QFileInfo::exists(r.f.program() + "falta.db"));
}

void TestSummaryRun::missingProgramFolder()
{
    Run r;
    IniFile(r.f.ws.paths().settingsFile).setValue("Options", "SysPath", r.f.program() + "no/");
    QCOMPARE(r.run(Demo), SummaryRun::NotStarted);
    QCOMPARE(r.f.ws.messages.shown.size(), 1);
    QCOMPARE(r.f.ws.messages.shown[0].title, QString("Error al ejecutar el módulo"));
    r.verifyNothingWritten();
}

void TestSummaryRun::incompleteSummaryIsNotCopied()
{
    Run r;
    {
        Database db;
        QVERIFY_DB(db.openUnchecked(r.f.ws.paths().databaseFile, false));
        QVERIFY_DB(db.exec("UPDATE CONT SET Nombre = NULL"));
    }
    QCOMPARE(r.run(Demo), SummaryRun::StepFailed);
    QVERIFY(r.f.ws.messages.shown.isEmpty());
    QCOMPARE(SummaryFixture::entries(r.f.tmp()), QStringList());
    r.verifyTraceHoldsTheTwoQueries();
    QVERIFY(r.diagnostics.filter("Paso omitido: línea RAZON SOCIAL").size() == 1);
    QVERIFY(r.diagnostics.last().contains("quedó incompleto"));
}

void TestSummaryRun::failedConversionIsNotCopied()
{
    Run r;
    QVERIFY(QDir(r.f.rpt()).mkdir(Base + ".txt"));
    QCOMPARE(r.run(Demo), SummaryRun::StepFailed);
    QCOMPARE(r.f.ws.messages.shown.size(), 1);
    QCOMPARE(r.f.ws.messages.shown[0].title, QString("Impresión"));
    QCOMPARE(SummaryFixture::entries(r.f.tmp()), QStringList());
    r.verifyTraceHoldsTheTwoQueries();
    QVERIFY(r.diagnostics.last().contains("conversión"));
}

void TestSummaryRun::unwritableTraceKeepsTheSummary()
{
    // The trace is no part of the summary: a summary complete without its
    // trace lines is converted and copied all the same.
    Run r;
    QVERIFY(QDir(r.f.program()).mkdir("Trace.txt"));
    QCOMPARE(r.run(Demo), SummaryRun::Done);
    QVERIFY(r.f.ws.messages.shown.isEmpty());
    QCOMPARE(SummaryFixture::entries(r.f.tmp()), QStringList{Base + ".TXT"});
    QCOMPARE(SummaryFixture::read(r.f.tmp() + Base + ".TXT"),
             SummaryFixture::read(r.f.rpt() + Base + ".PRN"));
    QCOMPARE(SummaryFixture::lines(r.f.rpt() + Base + ".PRN").size(), 11);
    QCOMPARE(r.diagnostics.size(), 1);
    QVERIFY2(r.diagnostics[0].startsWith("Paso omitido: traza: "), qPrintable(r.diagnostics[0]));
    // The trace by its whole path.
    QVERIFY2(r.diagnostics[0].contains(u' ' + r.f.program() + "Trace.txt"),
             qPrintable(r.diagnostics[0]));
}

void TestSummaryRun::userNameKeepsItsBlanks()
{
    Run r;
    IniFile(r.f.ws.paths().settingsFile).setValue("Options", "SysUser", "  ADMIN ");
    QCOMPARE(r.run(Demo), SummaryRun::Done);
    Database db;
    QVERIFY_DB(db.openUnchecked(r.f.ws.paths().databaseFile, false));
    QCOMPARE(db.scalar("SELECT Usuario FROM SPOOL").toString(), QString("  ADMIN "));
}

// A run that does not reach the conversion leaves the last good summary of
// the name as it was: the plain-text summary, its ".txt" and its copy in
// TMP/ keep agreeing. The spool row and page-description file are written
// as always.
void TestSummaryRun::refusedRunKeepsTheEarlierSummary_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("nameless"); // the taxpayer's name is Null
    QTest::addColumn<int>("exit");
    QTest::addRow("no declaration")
        << "0620102938471    0935200100100012345" << false << int(SummaryRun::NoDeclaration);
    QTest::addRow("incomplete summary") << Demo << true << int(SummaryRun::StepFailed);
}

void TestSummaryRun::refusedRunKeepsTheEarlierSummary()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, nameless);
    QFETCH(int, exit);
    Run r;
    // The last good run's files.
    QCOMPARE(r.run(Demo), SummaryRun::Done);
    const QByteArray prn = SummaryFixture::read(r.f.rpt() + Base + ".PRN");
    const QByteArray txt = SummaryFixture::read(r.f.rpt() + Base + ".txt");
    const QByteArray copy = SummaryFixture::read(r.f.tmp() + Base + ".TXT");
    QCOMPARE(prn.count("\r\n"), 11);
    QVERIFY(setFileMode(r.f.rpt() + Base + ".PRN", 0640));
    if (nameless) {
        Database db;
        QVERIFY_DB(db.openUnchecked(r.f.ws.paths().databaseFile, false));
        QVERIFY_DB(db.exec("UPDATE CONT SET Nombre = NULL"));
    }

    QCOMPARE(int(r.run(commandLine)), exit);
    QCOMPARE(SummaryFixture::read(r.f.rpt() + Base + ".PRN"), prn);
    QCOMPARE(SummaryFixture::read(r.f.rpt() + Base + ".txt"), txt);
    QCOMPARE(SummaryFixture::read(r.f.tmp() + Base + ".TXT"), copy);
    QCOMPARE(fileMode(r.f.rpt() + Base + ".PRN"), 0640);
    // Nothing is left aside; the second run's page-description file is
    // there with its row.
    QCOMPARE(SummaryFixture::entries(r.f.rpt()),
             (QStringList{"00000001.PRN", "00000002.PRN", Base + ".PRN", Base + ".txt"}));
    QCOMPARE(r.spoolRows(), 2);
}

// A run whose conversion or copy fails, after its new plain-text summary
// took its place, ends with the earlier summary of the name put back: the
// plain-text summary, its ".txt" and the copy in TMP/ keep agreeing.
void TestSummaryRun::failedLaterStepPutsTheEarlierSummaryBack_data()
{
    QTest::addColumn<QString>("blocked"); // a folder takes this file's name
    QTest::addRow("conversion fails") << QStringLiteral("RPT/") + Base + ".txt";
    QTest::addRow("copy fails") << QStringLiteral("TMP/") + Base + ".TXT";
}

void TestSummaryRun::failedLaterStepPutsTheEarlierSummaryBack()
{
    QFETCH(QString, blocked);
    Run r;
    QCOMPARE(r.run(Demo), SummaryRun::Done);
    QVERIFY(QFile::remove(r.f.program() + blocked));
    QVERIFY(QDir(r.f.program()).mkdir(blocked));
    const QByteArray prn = SummaryFixture::read(r.f.rpt() + Base + ".PRN");
    const QByteArray txt = SummaryFixture::read(r.f.rpt() + Base + ".txt");
    QVERIFY(setFileMode(r.f.rpt() + Base + ".PRN", 0640));
    {
        // The new summary differs from the earlier one.
        Database db;
        QVERIFY_DB(db.openUnchecked(r.f.ws.paths().databaseFile, false));
        QVERIFY_DB(db.exec("UPDATE CONT SET Nombre = 'OTRO NOMBRE S.A.'"));
    }

    QCOMPARE(r.run(Demo), SummaryRun::StepFailed);
    QCOMPARE(SummaryFixture::read(r.f.rpt() + Base + ".PRN"), prn);
    QCOMPARE(SummaryFixture::read(r.f.rpt() + Base + ".txt"), txt);
    QCOMPARE(fileMode(r.f.rpt() + Base + ".PRN"), 0640);
    QCOMPARE(QDir(r.f.rpt()).entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"00000001.PRN", "00000002.PRN", Base + ".PRN", Base + ".txt"}));
    QVERIFY(QFileInfo(r.f.program() + blocked).isDir());
}

// The copy goes to TMP/ under ".TXT"; an older copy under another letter
// case is removed only once the new copy is in place. A copy that cannot
// take its place (a folder or a FIFO at its name) leaves the older copy.
void TestSummaryRun::failedCopyKeepsTheOlderCopy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("folder named like the copy") << "folder";
    QTest::addRow("FIFO named like the copy") << "fifo";
}

void TestSummaryRun::failedCopyKeepsTheOlderCopy()
{
    QFETCH(QString, kind);
    Run r;
    QVERIFY(makeFile(r.f.tmp() + Base + ".txt", 0600, "copia anterior\r\n"));
    QVERIFY(makeNonRegularFile(kind, r.f.tmp() + Base + ".TXT"));
    QCOMPARE(r.run(Demo), SummaryRun::StepFailed);
    QCOMPARE(r.f.ws.messages.shown.size(), 1);
    QVERIFY2(r.f.ws.messages.shown[0].text.startsWith("No se pudo copiar el resumen "),
             qPrintable(r.f.ws.messages.shown[0].text));
    QCOMPARE(SummaryFixture::read(r.f.tmp() + Base + ".txt"), QByteArray("copia anterior\r\n"));
    QCOMPARE(QDir(r.f.tmp()).entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{Base + ".TXT", Base + ".txt"}));
    QCOMPARE(QFileInfo(r.f.tmp() + Base + ".TXT").isDir(), kind == u"folder");
}

// A symbolic link at the copy's name is replaced by an owner-only copy: the
// mode of the file it pointed at (readable by all) is never taken, and that
// file stays as it was.
void TestSummaryRun::copyInPlaceOfALinkIsForTheOwnerOnly()
{
    Run r;
    const QString elsewhere = r.f.program() + "publico.txt";
    QVERIFY(makeFile(elsewhere, 0644, "de otro\r\n"));
    QVERIFY(QFile::link(elsewhere, r.f.tmp() + Base + ".TXT"));
    QCOMPARE(r.run(Demo), SummaryRun::Done);
    const QFileInfo copy(r.f.tmp() + Base + ".TXT");
    QVERIFY(!copy.isSymLink());
    QCOMPARE(fileMode(copy.filePath()), 0600);
    QCOMPARE(SummaryFixture::read(copy.filePath()),
             SummaryFixture::read(r.f.rpt() + Base + ".txt"));
    QCOMPARE(fileMode(elsewhere), 0644);
    QCOMPARE(SummaryFixture::read(elsewhere), QByteArray("de otro\r\n"));
}

// A symbolic link at the plain-text summary's name is no earlier summary:
// the run never reads through it, and a run that fails after its summary
// took the link's place leaves no summary of the name. Before, a copy of
// the file the link pointed at was put there.
void TestSummaryRun::linkIsNoEarlierSummary()
{
    Run r;
    QTemporaryDir outside;
    const QString target = outside.filePath("ajeno.txt");
    QVERIFY(makeFile(target, 0644, "de otro\r\n"));
    QVERIFY(QFile::link(target, r.f.rpt() + Base + ".PRN"));
    QVERIFY(QDir(r.f.tmp()).mkdir(Base + ".TXT"));
    QCOMPARE(r.run(Demo), SummaryRun::StepFailed);
    QCOMPARE(SummaryFixture::entries(r.f.rpt()), QStringList{"00000001.PRN"});
    QCOMPARE(SummaryFixture::entries(outside.path()), QStringList{"ajeno.txt"});
    QCOMPARE(SummaryFixture::read(target), QByteArray("de otro\r\n"));
    QCOMPARE(fileMode(target), 0644);
}

QTEST_GUILESS_MAIN(TestSummaryRun)
#include "tst_summaryrun.moc"
