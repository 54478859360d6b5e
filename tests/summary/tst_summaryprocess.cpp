#include "filemode.h"
#include "nonregularfile.h"
#include "ordinaryuser.h"
#include "singleinstance.h"
#include "smalldisk.h"
#include "summaryfixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// 0935REP as a program: started with its command line on a workspace, a
// second instance, and both programs registering spool files at once.
class TestSummaryProcess : public QObject
{
    Q_OBJECT

  private slots:
    void runsOnTheDemoDeclaration();
    void argumentsAreJoinedWithABlank();
    void refusedCommandLineWritesNothing();
    void noDeclarationIsToldOnStandardError();
    void secondInstanceIsRefused();
    void emptyLockFileDoesNotStopTheRun();
    void lockNameThatHoldsNoFileStopsTheRun_data();
    void lockNameThatHoldsNoFileStopsTheRun();
    void unwritableLockFolderStopsTheRun();
    void anotherUsersLocksNeverStopTheRun();
    void noRuntimeFolderLeavesStandardErrorEmpty_data();
    void noRuntimeFolderLeavesStandardErrorEmpty();
    void unreadableSettingsFileIsNamed_data();
    void unreadableSettingsFileIsNamed();
    void bothProgramsRegisterAtOnce();
    void valuesThatLookLikeMarkupStayText();
    void filesAreForTheOwnerOnly();
    void existingFilesKeepTheirMode();
    void failedStartSaysOnlyItsMessage_data();
    void failedStartSaysOnlyItsMessage();
    void whatIsNoRegularFileStopsNoRun_data();
    void whatIsNoRegularFileStopsNoRun();
    void linkAtAWrittenNameIsReplaced_data();
    void linkAtAWrittenNameIsReplaced();
    void failedStepSaysTheSystemsReason_data();
    void failedStepSaysTheSystemsReason();
    void readThatFailsMidwayLeavesNoShortSummary_data();
    void readThatFailsMidwayLeavesNoShortSummary();
    void filesOnADiskThatFills_data();
    void filesOnADiskThatFills();
    void runKilledAtARenameLeavesNoHiddenFile_data();
    void runKilledAtARenameLeavesNoHiddenFile();
    void usersOwnHiddenFilesStay();
    void writesWhereUnnamedFilesCannotBeLinkedIn();
};

namespace {

struct Program
{
    SummaryFixture f;
    QTemporaryDir runtime;     // the lock folder of this test's runs
    QProcessEnvironment added; // more variables for the runs
    QStringList removed;       // variables the runs go without
    bool ordinaryUser = false; // root runs the program as nobody

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINDIR", f.ws.paths().windowsFolder);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QV_MESSAGES", "stderr");
        env.insert(added);
        for (const QString &name : removed)
            env.remove(name);
        return env;
    }
    void start(QProcess &p, const QStringList &args) const
    {
        p.setProcessEnvironment(environment());
        if (ordinaryUser) {
            p.setChildProcessModifier([] {
                if (!becomeOrdinaryUser())
                    ::_exit(99);
            });
        }
        p.start(QStringLiteral(QV_0935REP), args);
    }
    // Runs 0935REP to its end; its exit status, -1 when it did not end
    // within `limit` milliseconds (it is then stopped).
    int run(const QStringList &args, QByteArray *err = nullptr, int limit = 120000) const
    {
        QProcess p;
        start(p, args);
        if (!p.waitForFinished(limit) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        if (err)
            *err = p.readAllStandardError();
        return p.exitCode();
    }
    QVariant scalar(const QString &sql)
    {
        Database db;
        if (db.openUnchecked(f.ws.paths().databaseFile, false).isError())
            return {};
        return db.scalar(sql);
    }
};

// A shared computer, where the runs are an ordinary user's without a desktop
// session: no runtime folder named, a home of its own, and a temporary
// folder that every user writes in (as /tmp), where another user made the
// folder Qt would take as the user's runtime folder.
struct SharedComputer
{
    QTemporaryDir dir;
    QString home = dir.filePath("home");
    QString tmp = dir.filePath("tmp");
    QList<int> held; // the other user's locks

    ~SharedComputer()
    {
        for (int fd : held)
            ::close(fd);
    }
    bool make(Program &p)
    {
        if (!dir.isValid() || !setFileMode(dir.path(), 0755) || !QDir().mkdir(home) ||
            !giveToOrdinaryUser(home) || !QDir().mkdir(tmp) || !setFileMode(tmp, 01777) ||
            !QDir().mkdir(tmp + "/runtime-nobody") || !setFileMode(tmp + "/runtime-nobody", 0700))
            return false;
        // The workspace is the user's.
        p.ordinaryUser = true;
        p.removed << "XDG_RUNTIME_DIR";
        p.added.insert("HOME", home);
        p.added.insert("TMPDIR", tmp);
        return setFileMode(p.f.ws.options().root, 0755) &&
               giveToOrdinaryUser(p.f.ws.options().root);
    }
    // Another user holds both programs' lock files in the temporary folder,
    // open to everyone.
    bool othersHoldLocks()
    {
        for (const QString name : {"Qv935.lock", "0935REP.lock"}) {
            const int fd = ::open(QFile::encodeName(tmp + u'/' + name).constData(),
                                  O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0)
                return false;
            held << fd;
            if (::fchmod(fd, 0666) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                return false;
        }
        return true;
    }
};

// The hidden files in RPT/ and TMP/: files written aside and left there.
QStringList hiddenFiles(const Program &p)
{
    QStringList found;
    for (const QString &folder : {p.f.rpt(), p.f.tmp()})
        found += QDir(folder)
                     .entryList(QDir::Files | QDir::Hidden | QDir::System)
                     .filter(QRegularExpression(QStringLiteral("^\\.")));
    return found;
}

const QString Demo = QStringLiteral("0620451872363    0935200100100012345");
const QString Base = QStringLiteral("0935200100100012345");

// Runs 0935REP on the demo declaration; whether it failed (exit 1) with a
// message that begins with `said` and ends with `ends`. All it said, and
// its exit status where that was not 1, go into *text.
bool failsSaying(const Program &p, const QString &said, const QString &ends, QString *text)
{
    QByteArray err;
    const int exit = p.run({Demo}, &err);
    *text = QString::fromLocal8Bit(err);
    if (exit != 1)
        *text += QStringLiteral("(exit %1)").arg(exit);
    const qsizetype start = text->indexOf(said);
    return exit == 1 && start >= 0 && text->indexOf(ends + u'\n', start) > start;
}

} // namespace

void TestSummaryProcess::runsOnTheDemoDeclaration()
{
    Program p;
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
    QCOMPARE(SummaryFixture::entries(p.f.rpt()),
             (QStringList{"00000001.PRN", Base + ".PRN", Base + ".txt"}));
    QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList{Base + ".TXT"});
    QCOMPARE(SummaryFixture::lines(p.f.tmp() + Base + ".TXT").size(), 11);
    QCOMPARE(SummaryFixture::lines(p.f.rpt() + "00000001.PRN").size(), 17);
    QCOMPARE(p.scalar("SELECT CodRep || '|' || Archivo FROM SPOOL").toString(),
             QString("TQD005|00000001.PRN"));
    // The lock goes with the process: the next run is not refused.
    QCOMPARE(p.run({Demo}), 0);
}

void TestSummaryProcess::argumentsAreJoinedWithABlank()
{
    Program p;
    QCOMPARE(p.run({"0620451872363", "   0935200100100012345"}), 0);
    QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList{Base + ".TXT"});
}

void TestSummaryProcess::refusedCommandLineWritesNothing()
{
    Program p;
    QByteArray err;
    QCOMPARE(p.run({}, &err), 2);
    QVERIFY2(QString::fromLocal8Bit(err).startsWith(
                 "Presentación Zel: La línea de comandos no es válida: está vacía."),
             err.constData());
    QCOMPARE(p.run({"0620451872363    0935/../../../x"}), 2);
    QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList());
    QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList());
    QCOMPARE(p.scalar("SELECT count(*) FROM SPOOL").toInt(), 0);
    QVERIFY(!QFileInfo::exists(p.f.program() + "Trace.txt"));
}

void TestSummaryProcess::noDeclarationIsToldOnStandardError()
{
    Program p;
    QByteArray err;
    QCOMPARE(p.run({"0620102938471    0935200100100012345"}, &err), 5);
    QVERIFY2(
        QString::fromLocal8Bit(err).startsWith("0935REP: No existe la declaración tipo \"06\""),
        err.constData());
    // The trace holds the run's two header queries only.
    const QStringList trace = SummaryFixture::lines(p.f.program() + "Trace.txt");
    QCOMPARE(trace.size(), 2);
    QVERIFY(trace[0].endsWith("SELECT * FROM CAB WHERE Tip_doc_d = 6 AND Doc_id_d = "
                              "'20102938471' AND PERIODO = '2001' AND Formulario = '0935'"));
    QCOMPARE(trace[1].mid(20), trace[0].mid(20));
}

void TestSummaryProcess::secondInstanceIsRefused()
{
    Program p;
    SingleInstance running("0935REP", p.runtime.path());
    QVERIFY(running.tryLock());
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 4);
    QCOMPARE(QString::fromLocal8Bit(err),
             QString("Presentación Zel: La aplicación ya se encuentra en Ejecución\n"));
    QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList());
    QCOMPARE(p.scalar("SELECT count(*) FROM SPOOL").toInt(), 0);
}

// What a run killed between making its lock file and writing its owner
// leaves behind.
void TestSummaryProcess::emptyLockFileDoesNotStopTheRun()
{
    Program p;
    QFile lock(p.runtime.filePath("0935REP.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
    QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList{Base + ".TXT"});
}

// A lock name that holds no regular file stops the run with its own exit
// status and a message that says what stands there and where; before, a
// folder gave "already running" (exit 4) and anything else was removed.
void TestSummaryProcess::lockNameThatHoldsNoFileStopsTheRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what"); // what the message says stands there
    QTest::addColumn<QString>("remedy");
    QTest::addRow("folder") << "folder"
                            << "una carpeta"
                            << "Elimínela o cámbiele el nombre";
    QTest::addRow("symbolic link") << "link"
                                   << "un enlace simbólico"
                                   << "Elimínelo";
    QTest::addRow("FIFO") << "fifo"
                          << "una tubería con nombre (FIFO)"
                          << "Elimínela";
    QTest::addRow("device") << "device"
                            << "un dispositivo"
                            << "Elimínelo";
}

void TestSummaryProcess::lockNameThatHoldsNoFileStopsTheRun()
{
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QFETCH(QString, remedy);
    Program p;
    const QString lock = p.runtime.filePath("0935REP.lock");
    const QString target = p.runtime.filePath("elsewhere");
    bool made = false;
    if (kind == u"link") {
        QVERIFY(makeFile(target, 0600, "keep\n"));
        made = QFile::link(target, lock);
    } else {
        made = makeNonRegularFile(kind, lock);
    }
    if (!made && kind == u"device")
        QSKIP("no device node can be made here");
    QVERIFY(made);
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err, 30000), 6);
    QCOMPARE(QString::fromLocal8Bit(err),
             QString("Presentación Zel: No se puede usar el archivo de bloqueo \"%1\": en su "
                     "lugar hay %2. %3 y vuelva a ejecutar el programa.\n")
                 .arg(lock, what, remedy));
    QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList());
    QCOMPARE(p.scalar("SELECT count(*) FROM SPOOL").toInt(), 0);
    const QFileInfo after(lock);
    QVERIFY(after.exists() || after.isSymLink());
    QVERIFY(kind == u"link" ? after.isSymLink() : !after.isFile());
    if (kind == u"link")
        QCOMPARE(SummaryFixture::read(target), QByteArray("keep\n"));
}

// A run whose lock folder cannot be made (no runtime folder of its own,
// and a home the user cannot write in) says so, with its own exit status;
// before, a start that found no folder of its own said that another 0935REP
// was running. Root runs the program as nobody, so that the folder's mode
// binds.
void TestSummaryProcess::unwritableLockFolderStopsTheRun()
{
    Program p;
    SharedComputer computer;
    QVERIFY(computer.make(p));
    const QString home = computer.dir.filePath("home of another");
    QVERIFY(QDir().mkdir(home));
    QVERIFY(setFileMode(home, 0555));
    p.added.insert("HOME", home);

    QByteArray err;
    QCOMPARE(p.run({Demo}, &err, 30000), 6);
    QCOMPARE(QString::fromLocal8Bit(err),
             QString("Presentación Zel: No se puede crear el archivo de bloqueo "
                     "\"%1/.cache/zel/0935REP.lock\": Permiso denegado. Compruebe que la carpeta "
                     "\"%1/.cache/zel\" exista y que el usuario pueda escribir en ella, y vuelva "
                     "a ejecutar el programa.\n")
                 .arg(home));
    QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList());
    QCOMPARE(SummaryFixture::entries(home), QStringList());
}

// What another user puts in the shared temporary folder never stops a run:
// the lock lives in the user's home. Before, the lock went to the temporary
// folder, where another user's lock file made every run "already running"
// (exit 4). A second run of the user's own is still refused.
void TestSummaryProcess::anotherUsersLocksNeverStopTheRun()
{
    Program p;
    SharedComputer computer;
    QVERIFY(computer.make(p));
    QVERIFY(computer.othersHoldLocks());
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
    QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList{Base + ".TXT"});
    QCOMPARE(SummaryFixture::entries(computer.tmp),
             (QStringList{"0935REP.lock", "Qv935.lock", "runtime-nobody"}));

    // A run of the user's own holds the lock (a child that takes it as the
    // program does, and keeps it until told).
    int taken[2], release[2];
    QVERIFY(::pipe(taken) == 0 && ::pipe(release) == 0);
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    if (holder == 0) {
        ::alarm(60);
        ::close(taken[0]);
        ::close(release[1]);
        qputenv("HOME", QFile::encodeName(computer.home));
        qputenv("TMPDIR", QFile::encodeName(computer.tmp));
        qunsetenv("XDG_RUNTIME_DIR");
        const bool became = becomeOrdinaryUser();
        SingleInstance own(QStringLiteral("0935REP"));
        const char said = became && own.tryLock() ? 'L' : 'U';
        [[maybe_unused]] const auto written = ::write(taken[1], &said, 1);
        char byte = 0;
        [[maybe_unused]] const auto released = ::read(release[0], &byte, 1);
        ::_exit(0);
    }
    ::close(taken[1]);
    ::close(release[0]);
    char said = 0;
    QCOMPARE(::read(taken[0], &said, 1), ssize_t(1));
    const int refused = p.run({Demo}, &err);
    ::close(release[1]);
    ::close(taken[0]);
    QCOMPARE(::waitpid(holder, nullptr, 0), holder);
    QCOMPARE(said, 'L');
    QCOMPARE(refused, 4);
    QCOMPARE(QString::fromLocal8Bit(err),
             QString("Presentación Zel: La aplicación ya se encuentra en Ejecución\n"));
}

// Without a runtime folder, Qt's English line about it never reaches the
// caller, whether the messages go to standard error or to message boxes:
// before, every such run began its standard error with it.
void TestSummaryProcess::noRuntimeFolderLeavesStandardErrorEmpty_data()
{
    QTest::addColumn<bool>("boxes");
    QTest::addRow("messages on standard error") << false;
    QTest::addRow("message boxes") << true;
}

void TestSummaryProcess::noRuntimeFolderLeavesStandardErrorEmpty()
{
    QFETCH(bool, boxes);
    Program p;
    QTemporaryDir home;
    p.removed << "XDG_RUNTIME_DIR";
    if (boxes) {
        // A run that goes well shows no box.
        p.removed << "QV_MESSAGES";
        p.added.insert("QT_QPA_PLATFORM", "offscreen");
    }
    p.added.insert("HOME", home.path());
    p.added.insert("TMPDIR", home.path());
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
}

// A settings file that the user cannot read is named by its whole path with
// the system's reason; before, the run said that the program folder ""
// could not be used. So is one larger than any settings file, at once:
// before, a sparse file of a terabyte took all the memory and the run
// aborted.
void TestSummaryProcess::unreadableSettingsFileIsNamed_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason"); // and its advice
    const QString unreadable = "Permiso denegado. Compruebe que el usuario pueda leerlo y vuelva "
                               "a ejecutar el programa.";
    QTest::addRow("the user's own without permission (mode 000)") << "mode 000" << unreadable;
    QTest::addRow("another user's owner-only file") << "another's" << unreadable;
    QTest::addRow("in a folder the user cannot enter (0600)") << "closed folder" << unreadable;
    QTest::addRow("a terabyte (sparse)")
        << "terabyte"
        << "Archivo demasiado grande. Un archivo de configuración ocupa unos pocos kilobytes: "
           "compruebe su contenido y vuelva a ejecutar el programa.";
}

void TestSummaryProcess::unreadableSettingsFileIsNamed()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    if (cause == u"another's" && ::geteuid() != 0)
        QSKIP("another user's file needs root to make");
    Program p;
    SharedComputer computer;
    QVERIFY(computer.make(p));
    const QString settings = p.f.ws.paths().settingsFile;
    const QString folder = QFileInfo(settings).absolutePath();
    // An ordinary user's test could not clear a closed folder after it.
    const auto reopen = qScopeGuard([&] { setFileMode(folder, 0700); });
    if (cause == u"mode 000")
        QVERIFY(setFileMode(settings, 0));
    else if (cause == u"another's")
        QVERIFY(::chown(QFile::encodeName(settings).constData(), 0, 0) == 0);
    else if (cause == u"terabyte")
        QVERIFY(QFile::resize(settings, qint64(1) << 40));
    else
        QVERIFY(setFileMode(folder, 0600));

    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 3);
    QCOMPARE(QString::fromLocal8Bit(err),
             QString("Error al ejecutar el módulo: No se puede leer el archivo de configuración "
                     "\"%1\": %2\n")
                 .arg(settings, reason));
    QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList());
}

void TestSummaryProcess::bothProgramsRegisterAtOnce()
{
    Program p;
    constexpr int Summaries = 6;
    const QString stop = p.runtime.filePath("stop");
    QList<QProcess *> registrars;
    for (const QString code : {"TQD001", "TQD003"}) {
        auto *r = new QProcess(this);
        r->start(QStringLiteral(QV_SPOOLREGISTRAR), {p.f.ws.paths().databaseFile, code, stop});
        QVERIFY(r->waitForReadyRead(60000));
        registrars << r;
    }
    // The summaries run one after the other (one instance at a time) while
    // both registrars keep registering.
    for (int i = 0; i < Summaries; ++i)
        QCOMPARE(p.run({Demo}), 0);
    // They stop once one of them has registered after the last summary (as
    // checked below): on a busy machine neither may have had its turn while
    // that summary ended.
    [[maybe_unused]] const bool registeredAfter = QTest::qWaitFor(
        [&] {
            return p.scalar("SELECT count(*) FROM SPOOL WHERE Archivo > (SELECT max(Archivo) "
                            "FROM SPOOL WHERE CodRep = 'TQD005')")
                       .toInt() > 0;
        },
        60000);
    QFile(stop).open(QIODevice::WriteOnly);
    for (QProcess *r : registrars) {
        QVERIFY(r->waitForFinished(120000));
        QCOMPARE(r->exitCode(), 0);
        delete r;
    }

    const int total = p.scalar("SELECT count(*) FROM SPOOL").toInt();
    QVERIFY(total > Summaries + 2);
    QCOMPARE(p.scalar("SELECT count(DISTINCT Archivo) FROM SPOOL").toInt(), total);
    QCOMPARE(p.scalar("SELECT max(Archivo) FROM SPOOL").toString(),
             QString("%1.PRN").arg(total, 8, 10, QChar('0')));
    for (const QString code : {"TQD001", "TQD003", "TQD005"}) {
        QCOMPARE(
            p.scalar("SELECT count(DISTINCT Secuencia) FROM SPOOL WHERE CodRep = '" + code + "'"),
            p.scalar("SELECT count(*) FROM SPOOL WHERE CodRep = '" + code + "'"));
    }
    // The summaries' numbers lie among the others': the programs really
    // registered at the same time.
    QVERIFY(p.scalar("SELECT min(Archivo) FROM SPOOL WHERE CodRep = 'TQD001'").toString() <
            p.scalar("SELECT min(Archivo) FROM SPOOL WHERE CodRep = 'TQD005'").toString());
    QVERIFY(p.scalar("SELECT max(Archivo) FROM SPOOL WHERE CodRep = 'TQD005'").toString() <
            p.scalar("SELECT max(Archivo) FROM SPOOL WHERE CodRep <> 'TQD005'").toString());
    // Every summary's page-description file is its own.
    Database db;
    QVERIFY_DB(db.openUnchecked(p.f.ws.paths().databaseFile, false));
    QSqlQuery q = db.select("SELECT Archivo FROM SPOOL WHERE CodRep = 'TQD005'");
    int files = 0;
    while (q.next()) {
        QCOMPARE(SummaryFixture::lines(p.f.rpt() + q.value(0).toString()).size(), 17);
        ++files;
    }
    QCOMPARE(files, Summaries);
}

void TestSummaryProcess::valuesThatLookLikeMarkupStayText()
{
    // A name, a bank name and a cheque number as the agency's tables may
    // hold them: they reach the ".txt" as stored, line for line.
    Program p;
    {
        Database db;
        QVERIFY_DB(db.openUnchecked(p.f.ws.paths().databaseFile, false));
        QVERIFY_DB(db.exec("UPDATE CONT SET Nombre = ? WHERE Doc_id_d = ?",
                           {"EMPRESA <!np!> DEL NORTE S.A.", DemoRuc}));
        QVERIFY_DB(
            db.exec("UPDATE PARAM SET Funcion = ? WHERE Numero = '004' AND Argumento = '02'",
                    {QString("BANCO DE CREDITO DEL PERU").leftJustified(37) + "<!np!>B.C.P."}));
        QVERIFY_DB(db.exec("UPDATE CAB SET efectivo = ' ', cheque = '16519', bcolibrad = '02', "
                           "nrocheque = ?",
                           {"<!italic!>45<!>"}));
    }
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
    const QStringList txt = SummaryFixture::lines(p.f.rpt() + Base + ".txt");
    QCOMPARE(txt.mid(0, 8),
             (QStringList{"DOCUMENTO      : RUC  20451872363",
                          "RAZON SOCIAL   : EMPRESA <!np!> DEL NORTE S.A.",
                          "FORMULARIO     : 0935-ZEL Renta Anual 2001", "PERIODO        : 2001",
                          "FORMA DE PAGO  : CHEQUE", "BANCO          : 02 - <!np!>B.C.P.",
                          "NUMERO CHEQUE  : <!italic!>45<!>", "RECTIFICATORIA : NO"}));
    QCOMPARE(txt.size(), 13); // no page break, no line lost
    QCOMPARE(SummaryFixture::read(p.f.tmp() + Base + ".TXT"),
             SummaryFixture::read(p.f.rpt() + Base + ".txt"));
    // The page-description file carries the values as it carries any text.
    QVERIFY(
        SummaryFixture::lines(p.f.rpt() + "00000001.PRN")
            .contains("pPos|300|1750|RAZON SOCIAL    : EMPRESA <!np!> DEL NORTE S.A.|False|10|0|"));
}

void TestSummaryProcess::filesAreForTheOwnerOnly()
{
    Program p;
    QCOMPARE(p.run({Demo}), 0);
    for (const QString &file :
         {p.f.rpt() + "00000001.PRN", p.f.rpt() + Base + ".PRN", p.f.rpt() + Base + ".txt",
          p.f.tmp() + Base + ".TXT", p.f.program() + "Trace.txt"}) {
        QVERIFY2(fileMode(file) == 0600,
                 qPrintable(QString("%1: %2").arg(file).arg(fileMode(file), 0, 8)));
    }
}

void TestSummaryProcess::existingFilesKeepTheirMode()
{
    // Files the owner made readable to others on purpose stay so, the copy
    // in TMP/ that replaces an older one included.
    Program p;
    QVERIFY(makeFile(p.f.rpt() + Base + ".PRN", 0640, "antes\r\n"));
    QVERIFY(makeFile(p.f.rpt() + Base + ".txt", 0644));
    QVERIFY(makeFile(p.f.program() + "Trace.txt", 0644));
    QVERIFY(makeFile(p.f.tmp() + Base + ".TXT", 0644, "copia anterior\r\n"));
    QCOMPARE(p.run({Demo}), 0);
    QCOMPARE(fileMode(p.f.rpt() + Base + ".PRN"), 0640);
    QCOMPARE(fileMode(p.f.rpt() + Base + ".txt"), 0644);
    QCOMPARE(fileMode(p.f.program() + "Trace.txt"), 0644);
    QCOMPARE(SummaryFixture::lines(p.f.program() + "Trace.txt").size(), 2);
    QCOMPARE(fileMode(p.f.tmp() + Base + ".TXT"), 0644);
    QCOMPARE(SummaryFixture::lines(p.f.tmp() + Base + ".TXT").size(), 11);
    QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList{Base + ".TXT"});
}

// A start that cannot go on says why and nothing else: a settings file or
// workgroup file that is no regular file (a FIFO would keep the program
// waiting for ever) is never opened, a logon refused by another program's
// lock leaves no warning of a connection still in use, and a database on a
// full disk says that the disk is full with the engine's number.
void TestSummaryProcess::failedStartSaysOnlyItsMessage_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("message"); // how the one message begins
    QTest::addColumn<int>("lines");
    QTest::addRow("settings file is a FIFO")
        << "settings"
        << "Error al ejecutar el módulo: No se puede usar la carpeta del programa" << 1;
    QTest::addRow("workgroup file is a FIFO")
        << "workgroup"
        << "Error de Conección: No se puede abrir el archivo de información" << 2;
    QTest::addRow("database held by another program")
        << "locked"
        << "Error de Conección:  3051- Base esta bloqueda\n"
        << 1;
    QTest::addRow("database on a full disk")
        << "full"
        << "Error de Conección: El disco de la base de datos está lleno; libere espacio e "
           "inténtelo nuevamente.\n 4874\n"
        << 2;
}

void TestSummaryProcess::failedStartSaysOnlyItsMessage()
{
    QFETCH(QString, cause);
    QFETCH(QString, message);
    QFETCH(int, lines);
    Program p;
    Database holder;
    std::unique_ptr<SmallDisk> disk;
    if (cause == u"locked") {
        QVERIFY_DB(holder.openUnchecked(p.f.ws.paths().databaseFile, false));
        QVERIFY_DB(holder.exec("PRAGMA locking_mode=EXCLUSIVE"));
        QVERIFY_DB(holder.exec("BEGIN EXCLUSIVE"));
    } else if (cause == u"full") {
        disk = std::make_unique<SmallDisk>(1);
        if (!disk->isMounted())
            QSKIP("a full disk needs a tmpfs mount (run as root)");
        const QString database = QFileInfo(p.f.ws.paths().databaseFile).fileName();
        QVERIFY(QFile::copy(p.f.ws.paths().databaseFile, disk->path() + u'/' + database));
        IniFile(p.f.ws.paths().settingsFile).setValue("Options", "DBPath", disk->path() + u'/');
        QVERIFY(disk->fill());
    } else {
        const QString path =
            cause == u"settings" ? p.f.ws.paths().settingsFile : p.f.program() + "QV000.MDW";
        QVERIFY(QFile::remove(path));
        QVERIFY(makeNonRegularFile("fifo", path));
    }
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 3);
    const QString said = QString::fromLocal8Bit(err);
    QVERIFY2(said.startsWith(message), qPrintable(said));
    QCOMPARE(said.count(u'\n'), lines);
    QVERIFY2(!said.contains("removeDatabase"), qPrintable(said));
    QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList());
    if (cause == u"locked")
        QVERIFY_DB(holder.exec("COMMIT"));
}

// A FIFO (or a device) named like a file the program writes is refused at
// once with that step's usual message, and left as it is; before, the
// program (and whoever started it) waited for ever for a reader.
void TestSummaryProcess::whatIsNoRegularFileStopsNoRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file"); // from the program folder
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("said"); // part of what standard error holds
    for (const char *kind : {"fifo", "device"}) {
        QTest::addRow("%s as the trace", kind)
            << kind << "Trace.txt" << 0 << "0935REP: Paso omitido: traza: ";
        QTest::addRow("%s as the page-description file", kind)
            << kind << "RPT/00000001.PRN" << 1
            << "0935REP: Paso omitido: apertura del archivo de spool: ";
        QTest::addRow("%s as the plain-text summary", kind)
            << kind << "RPT/" + Base + ".PRN" << 1
            << "0935REP: Paso omitido: apertura del resumen: ";
        QTest::addRow("%s as the conversion", kind)
            << kind << "RPT/" + Base + ".txt" << 1 << "Impresión: Error Técnico : ( 75) ";
        QTest::addRow("%s as the copy", kind) << kind << "TMP/" + Base + ".TXT" << 1
                                              << "Presentación Zel: No se pudo copiar el resumen ";
    }
}

void TestSummaryProcess::whatIsNoRegularFileStopsNoRun()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(int, exit);
    QFETCH(QString, said);
    Program p;
    const QString path = p.f.program() + file;
    if (!makeNonRegularFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    QByteArray err;
    // Generous: a sound run ends within a second.
    QCOMPARE(p.run({Demo}, &err, 30000), exit);
    const QString text = QString::fromLocal8Bit(err);
    QVERIFY2(text.contains(said), qPrintable(text));
    const QFileInfo after(path);
    QVERIFY(after.exists());
    QVERIFY(!after.isFile());
}

// A symbolic link at the name of a file the program writes is replaced by a
// file of the program's own, for its owner only: the file the link points
// at is never emptied, written or appended to, and a link to nothing makes
// nothing outside the workspace. Before, the page-description file and the
// trace were written through the link.
void TestSummaryProcess::linkAtAWrittenNameIsReplaced_data()
{
    QTest::addColumn<QString>("file"); // from the program folder
    QTest::addColumn<int>("lines");    // what the run writes there
    QTest::addColumn<bool>("dangling");
    const QList<std::pair<QString, int>> files = {{"RPT/00000001.PRN", 17},
                                                  {"Trace.txt", 2},
                                                  {"RPT/" + Base + ".PRN", 11},
                                                  {"RPT/" + Base + ".txt", 11},
                                                  {"TMP/" + Base + ".TXT", 11}};
    for (const auto &[file, lines] : files) {
        QTest::addRow("%s linked to a file outside", qPrintable(file)) << file << lines << false;
        QTest::addRow("%s linked to nothing", qPrintable(file)) << file << lines << true;
    }
}

void TestSummaryProcess::linkAtAWrittenNameIsReplaced()
{
    QFETCH(QString, file);
    QFETCH(int, lines);
    QFETCH(bool, dangling);
    Program p;
    QTemporaryDir outside;
    const QString target = outside.filePath("ajeno.txt");
    if (!dangling)
        QVERIFY(makeFile(target, 0644, "de otro\r\n"));
    const QString path = p.f.program() + file;
    QVERIFY(QFile::link(target, path));

    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
    const QFileInfo written(path);
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(SummaryFixture::lines(path).size(), lines);
    if (dangling) {
        QCOMPARE(SummaryFixture::entries(outside.path()), QStringList());
    } else {
        QCOMPARE(SummaryFixture::entries(outside.path()), QStringList{"ajeno.txt"});
        QCOMPARE(SummaryFixture::read(target), QByteArray("de otro\r\n"));
        QCOMPARE(fileMode(target), 0644);
    }
}

// A file that cannot take its place says why, in the system's words put
// into Spanish: "Disco lleno" only when the disk or the quota is full, any
// other cause the step's access error with its path and reason. A rename
// that fails is met through a stand-in of rename() put before the
// program's C library.
void TestSummaryProcess::failedStepSaysTheSystemsReason_data()
{
    QTest::addColumn<QString>("file"); // from the program folder
    QTest::addColumn<int>("number");   // its rename fails so; 0: a folder takes its name
    QTest::addColumn<QString>("said"); // how the message begins
    QTest::addColumn<QString>("ends"); // how it ends
    const QString prn = "RPT/" + Base + ".PRN";
    const QString txt = "RPT/" + Base + ".txt";
    const QString copy = "TMP/" + Base + ".TXT";
    const QString summary = "0935REP: Paso omitido: cierre del resumen: ";
    const QString conversion = "Impresión: Error Técnico : ( 75) ";
    const QString copied = "Presentación Zel: No se pudo copiar el resumen ";
    QTest::addRow("summary, input/output error")
        << prn << EIO << summary + "Error de acceso a la ruta o el archivo: "
        << "(Error de entrada/salida)";
    QTest::addRow("summary, disk full") << prn << ENOSPC << summary + "Disco lleno: "
                                        << "(No queda espacio en el dispositivo)";
    QTest::addRow("conversion, input/output error")
        << txt << EIO << conversion + "Error de acceso a la ruta o el archivo: "
        << "(Error de entrada/salida)";
    QTest::addRow("conversion, quota")
        << txt << EDQUOT << "Impresión: Error Técnico : ( 61) Disco lleno: "
        << "(Se ha excedido la cuota de disco)";
    QTest::addRow("copy, input/output error")
        << copy << EIO << copied << ":\nError de entrada/salida";
    QTest::addRow("folder at the copy's name") << copy << 0 << copied << ":\nEs una carpeta";
}

void TestSummaryProcess::failedStepSaysTheSystemsReason()
{
    QFETCH(QString, file);
    QFETCH(int, number);
    QFETCH(QString, said);
    QFETCH(QString, ends);
    Program p;
    if (number == 0) {
        QVERIFY(QDir(p.f.program()).mkdir(file));
    } else {
        p.added.insert("LD_PRELOAD", QStringLiteral(QV_SYSTEM_FAULTS));
        p.added.insert("QV_FAIL_RENAME_TO", u'/' + QFileInfo(file).fileName());
        p.added.insert("QV_FAIL_RENAME_ERRNO", QString::number(number));
    }
    QString text;
    QVERIFY2(failsSaying(p, said, ends, &text), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(p.f.program())), qPrintable(text));
    QCOMPARE(text.contains("Disco lleno"), said.contains("Disco lleno"));
    // Nothing is left aside, no summary of the run stays, nothing reached TMP/.
    QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList{"00000001.PRN"});
    QCOMPARE(SummaryFixture::entries(p.f.tmp()),
             number == 0 ? QStringList{Base + ".TXT"} : QStringList());
}

// A read that fails midway (some bytes, then an input/output error) is
// never taken for the whole file: the conversion of the summary or its copy
// fails with the system's reason, and no ".txt" or copy shorter than the
// summary stays. The earlier summary of the name, its ".txt" and its copy
// are as they were; an earlier summary that cannot itself be read whole is
// not put back when the run fails after composing (its first bytes would
// lose the rest), and the run's own whole summary stays. Before, the bytes
// read before the error stood for the whole file, and the run ended well.
// The reads fail through a stand-in of read() put before the program's C
// library. With an earlier summary the run reads its ".PRN" and ".txt"
// first and opens each for writing before it writes it aside: the
// conversion's and the copy's reads are then the third open of the name.
void TestSummaryProcess::readThatFailsMidwayLeavesNoShortSummary_data()
{
    QTest::addColumn<QString>("file");    // from the program folder: its read fails
    QTest::addColumn<int>("at");          // at the Nth open of that name in the run
    QTest::addColumn<int>("after");       // after so many bytes
    QTest::addColumn<bool>("earlier");    // a run without faults went before
    QTest::addColumn<QString>("renamed"); // a rename to it fails too; empty: none
    QTest::addColumn<bool>("putBack");    // the earlier ".PRN" comes back byte for byte
    QTest::addColumn<QString>("said");    // how the message begins
    QTest::addColumn<QString>("ends");    // how it ends
    const QString prn = "RPT/" + Base + ".PRN";
    const QString txt = "RPT/" + Base + ".txt";
    const QString copy = "TMP/" + Base + ".TXT";
    const QString conversion =
        "Impresión: Error Técnico : ( 75) Error de acceso a la ruta o el archivo: ";
    const QString copied = "Presentación Zel: No se pudo copiar el resumen ";
    const QString reason = "Error de entrada/salida";
    const QString unread = ".PRN (" + reason + u')';
    QTest::addRow("conversion") << prn << 1 << 18 << false << QString() << false << conversion
                                << unread;
    QTest::addRow("copy") << txt << 1 << 16 << false << QString() << false << copied
                          << ":\n" + reason;
    QTest::addRow("conversion, earlier summary")
        << prn << 3 << 18 << true << QString() << true << conversion << unread;
    QTest::addRow("copy, earlier summary")
        << txt << 3 << 16 << true << QString() << true << copied << ":\n" + reason;
    QTest::addRow("earlier summary read midway, copy not renamed")
        << prn << 1 << 16 << true << copy << false << copied << ":\n" + reason;
}

void TestSummaryProcess::readThatFailsMidwayLeavesNoShortSummary()
{
    QFETCH(QString, file);
    QFETCH(int, at);
    QFETCH(int, after);
    QFETCH(bool, earlier);
    QFETCH(QString, renamed);
    QFETCH(bool, putBack);
    QFETCH(QString, said);
    QFETCH(QString, ends);
    Program p;
    // The run's home and temporary folder, which it leaves empty.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString home = outside.filePath("home");
    const QString tmp = outside.filePath("tmp");
    QVERIFY(QDir().mkdir(home));
    QVERIFY(QDir().mkdir(tmp));
    p.added.insert("HOME", home);
    p.added.insert("TMPDIR", tmp);
    const QString prn = p.f.rpt() + Base + ".PRN";
    const QString txt = p.f.rpt() + Base + ".txt";
    const QString copy = p.f.tmp() + Base + ".TXT";
    QByteArray earlierPrn, earlierTxt, earlierCopy;
    if (earlier) {
        QCOMPARE(p.run({Demo}), 0);
        earlierPrn = SummaryFixture::read(prn);
        earlierTxt = SummaryFixture::read(txt);
        earlierCopy = SummaryFixture::read(copy);
        QCOMPARE(SummaryFixture::lines(prn).size(), 11);
        QVERIFY(earlierPrn.size() > after);
    }

    p.added.insert("LD_PRELOAD", QStringLiteral(QV_SYSTEM_FAULTS));
    p.added.insert("QV_FAIL_READ_OF", u'/' + QFileInfo(file).fileName());
    p.added.insert("QV_FAIL_READ_AT", QString::number(at));
    p.added.insert("QV_FAIL_READ_AFTER", QString::number(after));
    if (!renamed.isEmpty())
        p.added.insert("QV_FAIL_RENAME_TO", u'/' + QFileInfo(renamed).fileName());
    QString text;
    QVERIFY2(failsSaying(p, said, ends, &text), qPrintable(text));
    QVERIFY2(!text.contains("No se pudo reponer"), qPrintable(text));

    if (earlier) {
        // The earlier summary's files and this run's spool file, no more.
        QCOMPARE(SummaryFixture::entries(p.f.rpt()),
                 (QStringList{"00000001.PRN", "00000002.PRN", Base + ".PRN", Base + ".txt"}));
        QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList{Base + ".TXT"});
        QCOMPARE(SummaryFixture::read(txt), earlierTxt);
        QCOMPARE(SummaryFixture::read(copy), earlierCopy);
        if (putBack) {
            QCOMPARE(SummaryFixture::read(prn), earlierPrn);
        } else {
            // This run's summary, as long as the earlier one.
            QCOMPARE(SummaryFixture::lines(prn).size(), 11);
            QCOMPARE(SummaryFixture::read(prn).size(), earlierPrn.size());
        }
    } else {
        QCOMPARE(SummaryFixture::entries(p.f.rpt()), QStringList{"00000001.PRN"});
        QCOMPARE(SummaryFixture::entries(p.f.tmp()), QStringList());
    }
    QCOMPARE(hiddenFiles(p), QStringList());
    QCOMPARE(SummaryFixture::entries(home), QStringList());
    QCOMPARE(SummaryFixture::entries(tmp), QStringList());
}

// The report and copy folders lie on a disk that fills during the run: the
// run either ends well or says that the disk is full, naming the file it
// could not write by its whole path; never an unknown error. The earlier
// summary of the name and its copy stay whole, and no hidden file is left.
void TestSummaryProcess::filesOnADiskThatFills_data()
{
    QTest::addColumn<int>("kilobytes"); // free when the run starts
    for (int kb = 0; kb <= 16; kb += 4)
        QTest::addRow("%d KB free", kb) << kb;
}

void TestSummaryProcess::filesOnADiskThatFills()
{
    QFETCH(int, kilobytes);
    SmallDisk disk(1);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    Program p;
    QCOMPARE(p.run({Demo}), 0); // the earlier summary
    const QByteArray summary = SummaryFixture::read(p.f.rpt() + Base + ".PRN");
    // RPT/ and TMP/ move to the small disk, behind links of the same names.
    for (const QString &folder : {QStringLiteral("RPT"), QStringLiteral("TMP")}) {
        const QString moved = disk.path() + u'/' + folder;
        QVERIFY(QDir().mkpath(moved));
        for (const QString &name : QDir(p.f.program() + folder).entryList(QDir::Files))
            QVERIFY(QFile::rename(p.f.program() + folder + u'/' + name, moved + u'/' + name));
        QVERIFY(QDir(p.f.program()).rmdir(folder));
        QVERIFY(QFile::link(moved, p.f.program() + folder));
    }
    QVERIFY(disk.leave(qint64(kilobytes) * 1024));

    QByteArray err;
    const int exit = p.run({Demo}, &err);
    const QString text = QString::fromLocal8Bit(err);
    if (exit != 0) {
        QCOMPARE(exit, 1);
        QVERIFY2(text.contains(QStringLiteral("Disco lleno: ") + p.f.program()), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("No queda espacio en el dispositivo")),
                 qPrintable(text));
    }
    QVERIFY2(!text.contains(QStringLiteral("desconocido"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("impresora"), Qt::CaseInsensitive), qPrintable(text));
    // Either the earlier summary or this run's, whole, and its copy.
    QCOMPARE(SummaryFixture::read(p.f.rpt() + Base + ".PRN"), summary);
    QCOMPARE(SummaryFixture::read(p.f.tmp() + Base + ".TXT"),
             SummaryFixture::read(p.f.rpt() + Base + ".txt"));
    QCOMPARE(hiddenFiles(p), QStringList());
}

// A run killed as it puts a file written aside in place leaves that hidden
// file; the next run writes the name again and removes it: nothing hidden
// stays in RPT/ or TMP/.
void TestSummaryProcess::runKilledAtARenameLeavesNoHiddenFile_data()
{
    QTest::addColumn<QString>("file"); // from the program folder
    QTest::addRow("plain-text summary") << "RPT/" + Base + ".PRN";
    QTest::addRow("conversion") << "RPT/" + Base + ".txt";
    QTest::addRow("copy") << "TMP/" + Base + ".TXT";
}

void TestSummaryProcess::runKilledAtARenameLeavesNoHiddenFile()
{
    QFETCH(QString, file);
    Program p;
    p.added.insert("LD_PRELOAD", QStringLiteral(QV_SYSTEM_FAULTS));
    p.added.insert("QV_FAIL_RENAME_TO", u'/' + QFileInfo(file).fileName());
    p.added.insert("QV_KILL_AT_RENAME", "1");
    QCOMPARE(p.run({Demo}), -1);
    QCOMPARE(hiddenFiles(p).size(), 1);
    QVERIFY(hiddenFiles(p).first().startsWith('.' + QFileInfo(file).fileName() + '.'));

    p.added.clear();
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
    QCOMPARE(hiddenFiles(p), QStringList());
    QCOMPARE(SummaryFixture::read(p.f.tmp() + Base + ".TXT"),
             SummaryFixture::read(p.f.rpt() + Base + ".txt"));
}

// Hidden files of the user's that look like files written aside (a copy of
// the summary, of its copy) stay byte for byte; before, a run took any
// ".NAME." and six letters or digits for its own leftover and removed it.
void TestSummaryProcess::usersOwnHiddenFilesStay()
{
    Program p;
    const QStringList files = {p.f.rpt() + '.' + Base + ".PRN.backup",
                               p.f.rpt() + '.' + Base + ".txt.a1B2c3",
                               p.f.tmp() + '.' + Base + ".TXT.orig01"};
    for (const QString &file : files)
        QVERIFY(makeFile(file, 0600, "copia del usuario\r\n"));
    QCOMPARE(p.run({Demo}), 0);
    for (const QString &file : files)
        QCOMPARE(SummaryFixture::read(file), QByteArray("copia del usuario\r\n"));
    QCOMPARE(hiddenFiles(p).size(), files.size());
}

// Where a file made without a name cannot be linked in (no /proc, and a
// system that lets only the privileged link by descriptor), the run still
// writes every file; before, each failed with "No existe el archivo o la
// carpeta" and no summary was written.
void TestSummaryProcess::writesWhereUnnamedFilesCannotBeLinkedIn()
{
    Program p;
    p.added.insert("LD_PRELOAD", QStringLiteral(QV_SYSTEM_FAULTS));
    p.added.insert("QV_REFUSE_LINK_IN", "1");
    QByteArray err;
    QCOMPARE(p.run({Demo}, &err), 0);
    QCOMPARE(err, QByteArray());
    QCOMPARE(SummaryFixture::entries(p.f.rpt()),
             (QStringList{"00000001.PRN", Base + ".PRN", Base + ".txt"}));
    QCOMPARE(SummaryFixture::lines(p.f.rpt() + Base + ".PRN").size(), 11);
    QCOMPARE(SummaryFixture::read(p.f.tmp() + Base + ".TXT"),
             SummaryFixture::read(p.f.rpt() + Base + ".txt"));
    QCOMPARE(fileMode(p.f.tmp() + Base + ".TXT"), 0600);
    QCOMPARE(hiddenFiles(p), QStringList());
}

QTEST_GUILESS_MAIN(TestSummaryProcess)
#include "tst_summaryprocess.moc"
