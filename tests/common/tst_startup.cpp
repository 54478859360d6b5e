#include "accessrules.h"
#include "childcheck.h"
#include "filemode.h"
#include "hostwindows.h"
#include "inifile.h"
#include "modfuncionesgenerales.h"
#include "nonregularfile.h"
#include "ordinaryuser.h"
#include "singleinstance.h"
#include "smalldisk.h"
#include "startup.h"
#include "testworkspace.h"
#include "workgroup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FakeHost : public HostWindows
{
  public:
    explicit FakeHost(bool running) : m_running(running) {}
    bool CorreApp(const QString &sApp) override
    {
        asked << sApp;
        return m_running && sApp == u"Programa Zel";
    }
    QStringList asked;

  private:
    bool m_running;
};

// The user a root test runs a start as, so that file modes bind.
constexpr uid_t Nobody = 65534;

// Puts at `path` what is no regular file: the kinds of makeNonRegularFile,
// a symbolic link to `target`, or a socket.
bool makeAtLockName(const QString &kind, const QString &path, const QString &target)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"link")
        return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0;
    if (kind == u"socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    return makeNonRegularFile(kind, path);
}

// The entry checks with the lock in `folder`, run in a child process as a
// user that the folder's modes bind (root runs them as nobody): what they
// came to and showed, as "<check>|<title>|<text>" of each message.
QString startAsOtherUser(const QString &folder)
{
    return answerOfChild([&] {
        if (!becomeOrdinaryUser())
            _exit(1);
        RecordingMessageSink messages;
        Session s;
        s.messages = &messages;
        SingleInstance mine("Qv935", folder);
        FakeHost host(true);
        QString said = QString::number(int(Main(s, host, mine)));
        for (const auto &m : messages.shown)
            said += u'|' + m.title + u'|' + m.text;
        return said;
    });
}

// Gives everything under `folder`, the folder too, to `user`.
bool giveTo(const QString &folder, uid_t user)
{
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : paths) {
        if (::lchown(QFile::encodeName(path).constData(), user, user) != 0)
            return false;
    }
    return true;
}

// A workspace in `dir` that everyone may enter, given to nobody when
// `toNobody` (root's tests only).
bool makeWorkspace(const QTemporaryDir &dir, bool toNobody, Workspace *w)
{
    WorkspaceOptions options;
    options.root = dir.filePath("zel");
    options.iterations = Workgroup::MinIterations;
    QString why;
    if (::chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0 ||
        !createWorkspace(options, w, &why)) {
        qWarning("%s", qPrintable(why));
        return false;
    }
    return !toNobody || giveTo(options.root, Nobody);
}

// Whether a start with the settings file `settings`, run in a child process
// (as the ordinary user when `asOrdinaryUser`, whom the modes bind), logs
// on without a message.
bool startsWithoutAWord(const QString &settings, bool asOrdinaryUser)
{
    return passesInChild([&] {
        if (asOrdinaryUser && !becomeOrdinaryUser())
            return false;
        RecordingMessageSink messages;
        IniFile ini(settings);
        Session s(ini);
        s.messages = &messages;
        const bool started = CargaPrincipal(s, {}) && messages.shown.isEmpty();
        s.gdbBase.close();
        return started;
    });
}

} // namespace

// The program's entry checks, settings and logon messages.
class TestStartup : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void hostCheckComesFirst();
    void secondInstanceIsRefused();
    void checksPassed();
    void lockFileLeftBehindDoesNotStopTheStart_data();
    void lockFileLeftBehindDoesNotStopTheStart();
    void lockOfAKilledInstanceIsTakenOver();
    void lockNameThatHoldsNoFileIsRefused_data();
    void lockNameThatHoldsNoFileIsRefused();
    void lockFolderAsTheUserFindsIt_data();
    void lockFolderAsTheUserFindsIt();
    void settingsAreTrimmed();
    void systemDbWrittenBeforeLogon();
    void startOnAFullDiskKeepsTheSettings();
    void logonMessages_data();
    void logonMessages();
    void lockedDatabaseMessage();
    void ejecutaSqlReportsAndReturnsFailure();
    void mainWindowLoadOrder();
    void settingsFileThatIsNoFileIsRefused_data();
    void settingsFileThatIsNoFileIsRefused();
    void settingsFileThatCannotBeReadIsNamed_data();
    void settingsFileThatCannotBeReadIsNamed();
    void ejecutaSqlTellsALockedDatabaseInSpanish();
    void logonAndLogoffLeaveNoConnectionWarning_data();
    void logonAndLogoffLeaveNoConnectionWarning();
    void startLeavesTheUsersHiddenFiles();
    void startKeepsAProtectedFile_data();
    void startKeepsAProtectedFile();
    void startKeepsTheSettingsFilesAccessRules_data();
    void startKeepsTheSettingsFilesAccessRules();
};

// A connection removed while a handle to it lives stays open behind Qt's
// warning on standard error; no run of either program may cause it.
void TestStartup::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("removeDatabase")));
}

void TestStartup::hostCheckComesFirst()
{
    RecordingMessageSink messages;
    Session s;
    s.messages = &messages;
    QTemporaryDir dir;
    SingleInstance held("Qv935", dir.path());
    QVERIFY(held.tryLock()); // another instance runs too
    SingleInstance mine("Qv935", dir.path());
    FakeHost host(false);
    QCOMPARE(Main(s, host, mine), StartupCheck::NoHost);
    QCOMPARE(host.asked, QStringList{"Programa Zel"});
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
             QString("Debe ejecutar este módulo desde el Velantor del ZEL"));
    QCOMPARE(messages.shown[0].title, QString("Error al ejecutar el módulo"));
    QCOMPARE(messages.shown[0].icon, MessageSink::Icon::Critical);
    QVERIFY(s.gsTasaReinv.isEmpty());
}

void TestStartup::secondInstanceIsRefused()
{
    RecordingMessageSink messages;
    Session s;
    s.messages = &messages;
    QTemporaryDir dir;
    SingleInstance held("Qv935", dir.path());
    QVERIFY(held.tryLock());
    SingleInstance mine("Qv935", dir.path());
    FakeHost host(true);
    QCOMPARE(Main(s, host, mine), StartupCheck::AlreadyRunning);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, QString("La Aplicación ya se encuentra en ejecución"));
    QCOMPARE(messages.shown[0].title, QString("Declaración Pago Anual Impuesto a la Renta"));
    QCOMPARE(messages.shown[0].icon, MessageSink::Icon::Information);
}

void TestStartup::checksPassed()
{
    RecordingMessageSink messages;
    Session s;
    s.messages = &messages;
    QTemporaryDir dir;
    SingleInstance mine("Qv935", dir.path());
    FakeHost host(true);
    QCOMPARE(Main(s, host, mine), StartupCheck::Passed);
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(s.goUtil);
    QCOMPARE(s.gsTasaReinv, QString("20"));
}

void TestStartup::lockFileLeftBehindDoesNotStopTheStart_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("mode");
    // A kill between the creation of the file and the writing of its owner.
    QTest::addRow("empty") << QByteArray() << 0600;
    QTest::addRow("owner line of an ended process")
        << QByteArray("2147483646\nQv935\nsomewhere\n") << 0600;
    QTest::addRow("no permission left") << QByteArray("123\n") << 0;
}

void TestStartup::lockFileLeftBehindDoesNotStopTheStart()
{
    QFETCH(QByteArray, content);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString lock = dir.filePath("Qv935.lock");
    QFile file(lock);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QVERIFY(::chmod(QFile::encodeName(lock).constData(), mode_t(mode)) == 0);

    RecordingMessageSink messages;
    Session s;
    s.messages = &messages;
    SingleInstance mine("Qv935", dir.path());
    FakeHost host(true);
    QCOMPARE(Main(s, host, mine), StartupCheck::Passed);
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(QFileInfo(lock).isFile());
    // The instance that took the file over is a running one like any other.
    SingleInstance second("Qv935", dir.path());
    QVERIFY(!second.tryLock());
}

// The system lets go of the lock when its holder is killed: the next start
// is not refused, whatever the killed instance left in the file.
void TestStartup::lockOfAKilledInstanceIsTakenOver()
{
    QTemporaryDir dir;
    SingleInstance held("Qv935", dir.path());
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const char answer = held.tryLock() ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(ready[1], &answer, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    QCOMPARE(::read(ready[0], &answer, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(answer, 'y');

    SingleInstance mine("Qv935", dir.path());
    QVERIFY(!mine.tryLock()); // a running instance is refused
    ::kill(child, SIGKILL);
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    QVERIFY(mine.tryLock());
}

// Nothing runs, but the lock's name holds no regular file: the start says
// what stands there and where, never that the program runs already, and
// leaves it as it is. Before, a folder gave the "already running" message
// and anything else was removed (which let two starts at once both run).
void TestStartup::lockNameThatHoldsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what"); // what the message says stands there
    QTest::addColumn<QString>("remedy");
    QTest::addRow("folder") << "folder"
                            << "una carpeta"
                            << "Elimínela o cámbiele el nombre";
    QTest::addRow("symbolic link to a file") << "link"
                                             << "un enlace simbólico"
                                             << "Elimínelo";
    QTest::addRow("symbolic link to nothing") << "dangling"
                                              << "un enlace simbólico"
                                              << "Elimínelo";
    QTest::addRow("FIFO") << "fifo"
                          << "una tubería con nombre (FIFO)"
                          << "Elimínela";
    QTest::addRow("device") << "device"
                            << "un dispositivo"
                            << "Elimínelo";
    QTest::addRow("socket") << "socket"
                            << "un socket"
                            << "Elimínelo";
}

void TestStartup::lockNameThatHoldsNoFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QFETCH(QString, remedy);
    QTemporaryDir dir;
    const QString lock = dir.filePath("Qv935.lock");
    const QString target = dir.filePath(kind == u"dangling" ? "missing" : "elsewhere");
    if (kind != u"dangling")
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    const bool made = makeAtLockName(kind == u"dangling" ? "link" : kind, lock, target);
    if (!made && kind == u"device")
        QSKIP("no device node can be made here");
    QVERIFY(made);
    struct stat before;
    QVERIFY(::lstat(QFile::encodeName(lock).constData(), &before) == 0);

    RecordingMessageSink messages;
    Session s;
    s.messages = &messages;
    SingleInstance mine("Qv935", dir.path());
    FakeHost host(true);
    QCOMPARE(Main(s, host, mine), StartupCheck::LockUnusable);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
             QString("No se puede usar el archivo de bloqueo \"%1\": en su lugar hay %2. %3 y "
                     "vuelva a ejecutar el programa.")
                 .arg(lock, what, remedy));
    QCOMPARE(messages.shown[0].title, QString("Error en el archivo de bloqueo"));
    QCOMPARE(messages.shown[0].icon, MessageSink::Icon::Critical);
    QVERIFY(s.gsTasaReinv.isEmpty());

    // Left as it was, and refused again.
    struct stat after;
    QVERIFY(::lstat(QFile::encodeName(lock).constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    SingleInstance again("Qv935", dir.path());
    QCOMPARE(again.tryLock().outcome, SingleInstance::Attempt::Unusable);
}

// The lock's folder as the user finds it: one the user cannot write or
// that cannot be made is told as such (before: "already running"); a lock
// file of the user's own left without permission is taken over.
void TestStartup::lockFolderAsTheUserFindsIt_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("reason"); // of the message, when one is shown
    QTest::addRow("a folder the user cannot write")
        << "unwritable" << int(StartupCheck::LockUnusable) << "Permiso denegado";
    QTest::addRow("a folder under a file")
        << "file/locks" << int(StartupCheck::LockUnusable) << "No es una carpeta";
    QTest::addRow("a lock file of the user's own without permission")
        << "own" << int(StartupCheck::Passed) << QString();
}

void TestStartup::lockFolderAsTheUserFindsIt()
{
    QFETCH(QString, folder);
    QFETCH(int, check);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The other user reaches the folders inside.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString locks = dir.filePath(folder);
    if (folder == u"unwritable") {
        QVERIFY(QDir().mkdir(locks));
        QVERIFY(::chmod(QFile::encodeName(locks).constData(), 0555) == 0);
    } else if (folder == u"own") {
        QVERIFY(QDir().mkdir(locks));
        QVERIFY(QFile(locks + "/Qv935.lock").open(QIODevice::WriteOnly));
        for (const QString &path : {locks, locks + "/Qv935.lock"}) {
            const QByteArray name = QFile::encodeName(path);
            if (geteuid() == 0)
                QVERIFY(::chown(name.constData(), Nobody, Nobody) == 0);
        }
        QVERIFY(::chmod(QFile::encodeName(locks + "/Qv935.lock").constData(), 0) == 0);
    } else {
        QVERIFY(QFile(dir.filePath("file")).open(QIODevice::WriteOnly));
    }

    QString expected = QString::number(check);
    if (!reason.isEmpty()) {
        expected += QString("|Error en el archivo de bloqueo|No se puede crear el archivo de "
                            "bloqueo \"%1/Qv935.lock\": %2. Compruebe que la carpeta \"%1\" "
                            "exista y que el usuario pueda escribir en ella, y vuelva a ejecutar "
                            "el programa.")
                        .arg(locks, reason);
    }
    QCOMPARE(startAsOtherUser(locks), expected);
    if (folder == u"own")
        QCOMPARE(QFileInfo(locks + "/Qv935.lock").permissions() & QFile::ReadOwner,
                 QFile::ReadOwner);
}

void TestStartup::settingsAreTrimmed()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    IniFile ini(ws.paths().settingsFile);
    ini.setValue("Options", "SysPath", "  " + ws.paths().programFolder + "  ");
    ini.setValue("Options", "SysUser", "  ADMIN ");
    Session s(ini);
    QVERIFY(LeerConfiguracion(s));
    QCOMPARE(s.gsRutaSistema, ws.paths().programFolder);
    QCOMPARE(s.gsRutaRpt, ws.paths().programFolder + "RPT");
    QCOMPARE(s.gsUsuario, QString("ADMIN"));
    QCOMPARE(s.gsBaseDatos, ws.paths().databaseFile);
    QCOMPARE(QDir::currentPath() + "/", ws.paths().programFolder);

    Session summary(ini);
    QVERIFY(LeerConfiguracion(summary, SettingsReader::Summary));
    QCOMPARE(summary.gsUsuario, QString("  ADMIN "));
    QCOMPARE(summary.gsRutaRpt, ws.paths().programFolder + "RPT/");
    QCOMPARE(summary.gsRutaTmp, ws.paths().programFolder + "TMP/");
}

void TestStartup::systemDbWrittenBeforeLogon()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    IniFile ini(ws.paths().settingsFile);
    ini.setValue("Options", "DBName", "missing.db");
    RecordingMessageSink messages;
    Session s(ini);
    s.messages = &messages;
    LeerConfiguracion(s);
    QVERIFY(!AbrirBase(s));
    QCOMPARE(ini.value("Options", "SystemDB"), ws.paths().programFolder + "QV000.MDW");
}

// The start writes the workgroup file's name into the settings and ignores
// how that went. With the whole workspace on a full disk the logon fails,
// saying that the disk is full (the engine could not grow its shared-memory
// file, which it calls an input/output failure; its number is kept), but
// the settings file stays byte for byte: once there is room again the
// program starts as before.
void TestStartup::startOnAFullDiskKeepsTheSettings()
{
    SmallDisk disk(16);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    WorkspaceOptions options;
    options.root = disk.path() + QStringLiteral("/zel");
    options.iterations = Workgroup::MinIterations;
    Workspace w;
    QString why;
    QVERIFY2(createWorkspace(options, &w, &why), qPrintable(why));
    const auto bytes = [&] {
        QFile f(w.settingsFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    // One start's reading of the settings and logon, as Qv935 makes them:
    // whether it logged on, and what it said.
    const auto start = [&](QStringList *said) {
        RecordingMessageSink messages;
        IniFile ini(w.settingsFile);
        Session s(ini);
        s.messages = &messages;
        const bool started =
            LeerConfiguracion(s) && s.gsRutaSistema == w.programFolder && AbrirBase(s);
        for (const auto &m : messages.shown)
            *said << m.text;
        s.gdbBase.close();
        return started;
    };
    const QByteArray before = bytes();
    QVERIFY(!IniFile(w.settingsFile).value("Options", "SysPath").isEmpty());
    QVERIFY(disk.fill());

    QStringList said;
    QVERIFY(!start(&said));
    QCOMPARE(bytes(), before);
    QCOMPARE(said, QStringList{"El disco de la base de datos está lleno; libere espacio e "
                               "inténtelo nuevamente.\n 4874"});

    QVERIFY(disk.free());
    said.clear();
    QVERIFY(start(&said));
    QCOMPARE(said, QStringList());
    QCOMPARE(IniFile(w.settingsFile).value("Options", "SystemDB"), w.programFolder + "QV000.MDW");
}

void TestStartup::logonMessages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("ending");
    QTest::addRow("missing database file") << "DBName"
                                           << "missing.db"
                                           << "\n 3024";
    QTest::addRow("DBPath without its separator") << "DBPath"
                                                  << "NOSEP"
                                                  << "\n 3024";
    QTest::addRow("wrong password") << "WorkgroupPassword"
                                    << "wrong123"
                                    << "\n 3029";
    QTest::addRow("missing workgroup file") << "SysPath"
                                            << ""
                                            << "\n 3028";
}

void TestStartup::logonMessages()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, ending);
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    IniFile ini(ws.paths().settingsFile);
    if (key == u"SysPath") {
        QFile::remove(ws.paths().programFolder + "QV000.MDW");
    } else if (key == u"DBPath") {
        ini.setValue("Options", "DBPath", ws.paths().programFolder.chopped(1));
    } else {
        ini.setValue("Options", key, value);
    }
    RecordingMessageSink messages;
    Session s(ini);
    s.messages = &messages;
    LeerConfiguracion(s);
    QVERIFY(!AbrirBase(s));
    QVERIFY(!s.gdbBase.isOpen());
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, QString("Error de Conección"));
    QCOMPARE(messages.shown[0].icon, MessageSink::Icon::None);
    QVERIFY2(messages.shown[0].text.endsWith(ending), qPrintable(messages.shown[0].text));
    QVERIFY(messages.shown[0].text.size() > ending.size()); // the engine's text comes first
}

void TestStartup::lockedDatabaseMessage()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    Database holder;
    QVERIFY(!holder.openUnchecked(ws.paths().databaseFile, false).isError());
    QVERIFY(!holder.exec("PRAGMA locking_mode=EXCLUSIVE").isError());
    QVERIFY(!holder.exec("BEGIN EXCLUSIVE").isError());

    RecordingMessageSink messages;
    Session s(IniFile(ws.paths().settingsFile));
    s.messages = &messages;
    s.gdbBase.setBusyTimeout(100);
    LeerConfiguracion(s);
    QVERIFY(!AbrirBase(s));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, QString(" 3051- Base esta bloqueda"));
    QCOMPARE(messages.shown[0].title, QString("Error de Conección"));
    holder.exec("COMMIT");
}

void TestStartup::ejecutaSqlReportsAndReturnsFailure()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    Session &s = ws.session();
    QVERIFY(s.gdbBase.isOpen());
    QVERIFY(EjecutaSQL(s, "DELETE FROM SPOOL WHERE CodRep = ?", {"TQD001"}));
    QVERIFY(ws.messages.shown.isEmpty());

    QVERIFY(!EjecutaSQL(s, "DELETE FROM NoSuchTable WHERE x = ?", {1}));
    QCOMPARE(ws.messages.shown.size(), 1);
    const auto &m = ws.messages.shown[0];
    QCOMPARE(m.title, QString("Error al Ejecutar Sentencia SQL"));
    QCOMPARE(m.icon, MessageSink::Icon::Critical);
    QVERIFY2(m.text.startsWith("Error Número : 1\n"), qPrintable(m.text));
    QVERIFY(m.text.contains("NoSuchTable"));
}

void TestStartup::mainWindowLoadOrder()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    RecordingMessageSink messages;
    RecordingBusyPointer busy;
    Session s(IniFile(ws.paths().settingsFile));
    s.messages = &messages;
    s.busy = &busy;
    QStringList steps;
    MainWindowLoad window;
    window.placeAndShow = [&] {
        steps << "show " + s.gsPeriodo + " " + s.gsFormulario + (busy.busy ? " busy" : "");
    };
    window.setHelpFile = [&] {
        steps << QString("help ") + (s.gdbBase.isOpen() ? "open" : "closed");
    };
    window.fillStatusBar = [&] { steps << "status " + s.gsUsuario + (busy.busy ? " busy" : ""); };
    QVERIFY(CargaPrincipal(s, window));
    QCOMPARE(steps, QStringList({"show 2001 0935", "help open", "status ADMIN busy"}));
    QCOMPARE(busy.changes, QList<bool>({true, false}));
    QVERIFY(messages.shown.isEmpty());

    // A failed logon ends the load before the help file and status bar.
    IniFile(ws.paths().settingsFile).setValue("Options", "DBName", "gone.db");
    Session failed(IniFile(ws.paths().settingsFile));
    failed.messages = &messages;
    failed.busy = &busy;
    steps.clear();
    QVERIFY(!CargaPrincipal(failed, window));
    QCOMPARE(steps.size(), 1);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(!busy.busy);
}

// A FIFO, a device or a folder in the place of QV000.INI is never opened (a
// FIFO would keep the start waiting for ever): it reads as a missing file,
// and the start ends at once with the program-folder message. The start
// runs in a child process, so that a read that blocks fails the test
// instead of hanging it.
void TestStartup::settingsFileThatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("folder") << "folder";
    QTest::addRow("device") << "device";
}

void TestStartup::settingsFileThatIsNoFileIsRefused()
{
    QFETCH(QString, kind);
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    const QString path = ws.paths().settingsFile;
    QVERIFY(QFile::remove(path));
    const bool made = makeNonRegularFile(kind, path);
    if (!made && kind == u"device")
        QSKIP("no device node can be made here");
    QVERIFY(made);

    QVERIFY(passesInChild([&] {
        RecordingMessageSink messages;
        Session s{IniFile(path)};
        s.messages = &messages;
        return !CargaPrincipal(s, {}) && messages.shown.size() == 1 &&
               messages.shown[0].title == u"Error al ejecutar el módulo" &&
               messages.shown[0].text.startsWith(u"No se puede usar la carpeta del programa") &&
               !s.gdbBase.isOpen();
    }));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo(path).isFile());
}

// A settings file that is there but that the user cannot read is named by
// its whole path with the system's reason; before, the start said that the
// program folder "" could not be used. A missing file and an empty SysPath
// keep the program-folder message. So is one in a folder the user cannot
// enter, which the start took for a missing file. The start runs as the
// ordinary user, whom the modes bind.
void TestStartup::settingsFileThatCannotBeReadIsNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message"); // %1 the settings file
    const auto cannotRead = [](const QString &reason, const QString &advice) {
        return "No se puede leer el archivo de configuración \"%1\": " + reason + ". " + advice;
    };
    const QString unreadable =
        cannotRead("Permiso denegado",
                   "Compruebe que el usuario pueda leerlo y vuelva a ejecutar el programa.");
    // One too large is no matter of rights: its advice is its own.
    const QString tooLarge =
        cannotRead("Archivo demasiado grande",
                   "Un archivo de configuración ocupa unos pocos kilobytes: compruebe su "
                   "contenido y vuelva a ejecutar el programa.");
    const QString noFolder =
        "No se puede usar la carpeta del programa \"\" (clave SysPath de QV000.INI).";
    QTest::addRow("the user's own without permission (mode 000)") << "mode 000" << unreadable;
    QTest::addRow("another user's owner-only file") << "another's" << unreadable;
    QTest::addRow("in a folder the user cannot enter (0600)") << "closed folder" << unreadable;
    // Before, read whole, it took all the memory and the start aborted.
    QTest::addRow("a terabyte (sparse)") << "terabyte" << tooLarge;
    QTest::addRow("missing") << "missing" << noFolder;
    QTest::addRow("empty SysPath") << "empty" << noFolder;
}

void TestStartup::settingsFileThatCannotBeReadIsNamed()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    if (file == u"another's" && ::geteuid() != 0)
        QSKIP("another user's file needs root to make");
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    const QString path = ws.paths().settingsFile;
    // An ordinary user's test could not clear a closed folder after it.
    const auto reopen = qScopeGuard([&] { setFileMode(QFileInfo(path).absolutePath(), 0700); });
    if (file == u"empty")
        QVERIFY(IniFile(path).setValue("Options", "SysPath", ""));
    QVERIFY(::chmod(QFile::encodeName(ws.options().root).constData(), 0755) == 0);
    QVERIFY(giveToOrdinaryUser(ws.options().root));
    const QByteArray name = QFile::encodeName(path);
    if (file == u"mode 000")
        QVERIFY(::chmod(name.constData(), 0) == 0);
    else if (file == u"another's")
        QVERIFY(::chown(name.constData(), 0, 0) == 0);
    else if (file == u"missing")
        QVERIFY(QFile::remove(path));
    else if (file == u"closed folder")
        QVERIFY(setFileMode(QFileInfo(path).absolutePath(), 0600));
    else if (file == u"terabyte")
        QVERIFY(QFile::resize(path, qint64(1) << 40));

    const QString said = answerOfChild([&] {
        if (!becomeOrdinaryUser())
            return QStringLiteral("could not become the ordinary user");
        RecordingMessageSink messages;
        Session s{IniFile(path)};
        s.messages = &messages;
        QString shown = CargaPrincipal(s, {}) ? QStringLiteral("started") : QString();
        for (const auto &m : messages.shown)
            shown += m.title + u'|' + m.text;
        return shown;
    });
    QCOMPARE(said, "Error al ejecutar el módulo|" + message.replace("%1", path));
}

// Another program's write transaction makes a statement fail with the
// engine's number and the program's own words.
void TestStartup::ejecutaSqlTellsALockedDatabaseInSpanish()
{
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    Session &s = ws.session();
    QVERIFY_DB(s.gdbBase.exec("PRAGMA busy_timeout = 100"));
    Database holder;
    QVERIFY_DB(holder.openUnchecked(ws.paths().databaseFile, false));
    QVERIFY_DB(holder.exec("BEGIN IMMEDIATE"));

    QVERIFY(!EjecutaSQL(s, "DELETE FROM SPOOL WHERE CodRep = ?", {"TQD001"}));
    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown[0].text,
             QString("Error Número : 5\nLa base de datos está siendo usada por otro programa; "
                     "inténtelo nuevamente."));
    QCOMPARE(ws.messages.shown[0].title, QString("Error al Ejecutar Sentencia SQL"));
    QVERIFY_DB(holder.exec("ROLLBACK"));
}

// The logon of both programs, refused or not, and the logoff close their
// connection without leaving a handle behind (init() fails the test on
// Qt's warning).
void TestStartup::logonAndLogoffLeaveNoConnectionWarning_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("number");
    for (const auto &[reader, name] : {std::pair{SettingsReader::Declaration, "declaration"},
                                       {SettingsReader::Summary, "summary"}}) {
        QTest::addRow("%s: logon and logoff", name) << "none" << 0;
        QTest::addRow("%s: database held by another program", name) << "locked" << 3051;
        QTest::addRow("%s: file of garbage", name) << "garbage" << 26;
        QTest::addRow("%s: another database", name) << "other" << 26;
    }
}

void TestStartup::logonAndLogoffLeaveNoConnectionWarning()
{
    QFETCH(QString, cause);
    QFETCH(int, number);
    const SettingsReader reader = QString(QTest::currentDataTag()).startsWith("summary")
                                      ? SettingsReader::Summary
                                      : SettingsReader::Declaration;
    TestWorkspace ws;
    QVERIFY(ws.isValid());
    const QString file = ws.paths().databaseFile;
    Database holder;
    if (cause == u"locked") {
        QVERIFY_DB(holder.openUnchecked(file, false));
        QVERIFY_DB(holder.exec("PRAGMA locking_mode=EXCLUSIVE"));
        QVERIFY_DB(holder.exec("BEGIN EXCLUSIVE"));
    } else if (cause == u"garbage") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
    } else if (cause == u"other") {
        QVERIFY(QFile::remove(file));
        Database other;
        QVERIFY_DB(other.openUnchecked(file, true));
        QVERIFY_DB(other.exec("CREATE TABLE Otra (x TEXT)"));
    }
    RecordingMessageSink messages;
    Session s{IniFile(ws.paths().settingsFile)};
    s.messages = &messages;
    s.gdbBase.setBusyTimeout(100);
    QVERIFY(LeerConfiguracion(s, reader));
    QCOMPARE(AbrirBase(s, reader), number == 0);
    if (number == 0) {
        QSqlQuery q = s.gdbBase.select("SELECT count(*) FROM CONT");
        QVERIFY(q.next());
        q.finish();
        s.gdbBase.close();
        QVERIFY(messages.shown.isEmpty());
    } else {
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].text.endsWith(QString::number(number) +
                                                 (number == 3051 ? "- Base esta bloqueda" : "")),
                 qPrintable(messages.shown[0].text));
    }
    QVERIFY(!s.gdbBase.isOpen());
    if (cause == u"locked")
        QVERIFY_DB(holder.exec("COMMIT"));
}

// The start writes the settings file; hidden files of the user's beside it
// that look like the copies a write makes stay byte for byte. Before, a
// start took any ".QV000.INI." and six letters or digits for a copy that a
// killed writer left, and removed it.
void TestStartup::startLeavesTheUsersHiddenFiles()
{
    TestWorkspace ws;
    QVERIFY2(ws.isValid(), qPrintable(ws.error()));
    const QString folder = QFileInfo(ws.paths().settingsFile).absolutePath() + u'/';
    const QStringList files = {folder + ".QV000.INI.backup", folder + ".QV000.INI.2026v1"};
    QStringList before;
    for (const QString &file : files) {
        QVERIFY(QFile::copy(ws.paths().settingsFile, file));
        before << fileState(file);
    }
    RecordingMessageSink messages;
    IniFile ini(ws.paths().settingsFile);
    Session s(ini);
    s.messages = &messages;
    QVERIFY(CargaPrincipal(s, {}));
    s.gdbBase.close();
    QCOMPARE(IniFile(ws.paths().settingsFile).value("Options", "SystemDB"),
             ws.paths().programFolder + "QV000.MDW");
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(fileState(files[i]), before[i]);
}

// A settings or workgroup file that the user may not write (mode 0400, or
// another user's file), in folders the user may write: a start keeps it
// byte for byte, with its inode, owner and mode, ignores the failed write
// of the settings and logs on. Before, the settings file was replaced by
// the user's own. Root starts as nobody, so that the modes bind.
void TestStartup::startKeepsAProtectedFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("others"); // another user's (root's), else the user's own
    QTest::addColumn<int>("mode");
    for (const char *file : {"QV000.INI", "QV000.MDW"}) {
        QTest::addRow("%s 0400", file) << file << false << 0400;
        QTest::addRow("%s of another user", file) << file << true << 0644;
    }
}

void TestStartup::startKeepsAProtectedFile()
{
    QFETCH(QString, file);
    QFETCH(bool, others);
    QFETCH(int, mode);
    const bool root = ::geteuid() == 0;
    if (others && !root)
        QSKIP("another user's file needs root to make");
    QTemporaryDir dir;
    Workspace w;
    QVERIFY(makeWorkspace(dir, root, &w));
    const QString path = file == u"QV000.INI" ? w.settingsFile : w.programFolder + file;
    if (others)
        QVERIFY(::chown(QFile::encodeName(path).constData(), 0, 0) == 0);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    const QString before = fileState(path);

    QVERIFY(startsWithoutAWord(w.settingsFile, root));
    QCOMPARE(fileState(path), before);
}

// A start, by the settings file's owner or by root, writes SystemDB into a
// settings file that carries an ACL and a user attribute and keeps both: a
// colleague the ACL lets read still can, one it keeps out (the mode lets
// others read) still cannot read the workgroup password. Before, the new
// file took the old owner, group and mode only.
void TestStartup::startKeepsTheSettingsFilesAccessRules_data()
{
    QTest::addColumn<bool>("asOwner");
    QTest::addRow("the owner's start") << true;
    QTest::addRow("root's start") << false;
}

void TestStartup::startKeepsTheSettingsFilesAccessRules()
{
    QFETCH(bool, asOwner);
    if (::geteuid() != 0)
        QSKIP("the colleagues of the ACL need root");
    QTemporaryDir dir;
    Workspace w;
    QVERIFY(makeWorkspace(dir, true, &w));
    QVERIFY(IniFile(w.settingsFile).setValue("Options", "SystemDB", "antes"));
    QVERIFY(::chmod(QFile::encodeName(w.settingsFile).constData(), 0644) == 0);
    QVERIFY(setAccessRules(w.settingsFile, ColleaguesAcl, "user.origen", "contabilidad"));
    const QString before = accessRules(w.settingsFile);

    QVERIFY(startsWithoutAWord(w.settingsFile, asOwner));
    QCOMPARE(IniFile(w.settingsFile).value("Options", "SystemDB"), w.programFolder + "QV000.MDW");
    QCOMPARE(accessRules(w.settingsFile), before);
    QCOMPARE(QFileInfo(w.settingsFile).ownerId(), Nobody);
    QVERIFY(readableBy(w.settingsFile, LetIn));
    QVERIFY(!readableBy(w.settingsFile, KeptOut));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
