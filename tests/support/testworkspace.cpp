/*
 * Sets up a workspace in a temporary folder for a test: the constructor copies a database built
 * once per process into the program folder, lets createWorkspace make the rest around it, and
 * points WINDIR at the workspace's windows folder until the destructor restores the old value.
 * session() logs on only when first asked for.
 */
#include "testworkspace.h"

#include "modfuncionesgenerales.h"
#include "workgroup.h"

#include <QDir>
#include <QFile>

namespace {

// Building a database from the schema and demo scripts is the slow part of a
// fixture: each test process builds one of each kind once and copies it.
QString templateDatabase(bool demoData)
{
    static QTemporaryDir dir;
    // Index 0 holds the empty template, 1 the demo one; an empty string means none built yet, so a
    // failed build is tried again on the next call.
    static QString files[2];
    QString &file = files[demoData ? 1 : 0];
    if (file.isEmpty() && dir.isValid()) {
        WorkspaceOptions options;
        options.root = dir.filePath(demoData ? QStringLiteral("demo") : QStringLiteral("empty"));
        options.demoData = demoData;
        options.iterations = Workgroup::MinIterations;
        Workspace w;
        if (createWorkspace(options, &w))
            file = w.databaseFile;
    }
    return file;
}

} // namespace

TestWorkspace::TestWorkspace(bool demoData) : m_oldWindir(qgetenv("WINDIR"))
{
    m_options.root = m_dir.path();
    m_options.demoData = demoData;
    m_options.iterations = 1000; // logons stay fast in tests
    const QString copy = templateDatabase(demoData);
    // Without a template, createWorkspace builds the database itself, the slow way.
    if (!copy.isEmpty()) {
        const QString program = m_dir.filePath(QStringLiteral("program"));
        QDir().mkpath(program);
        QFile::copy(copy, program + u'/' + m_options.databaseName);
    }
    m_valid = m_dir.isValid() && createWorkspace(m_options, &m_paths, &m_error);
    qputenv("WINDIR", m_paths.windowsFolder.toLocal8Bit());
}

TestWorkspace::~TestWorkspace()
{
    // The session is released before WINDIR is restored.
    m_session.reset();
    if (m_oldWindir.isEmpty())
        qunsetenv("WINDIR");
    else
        qputenv("WINDIR", m_oldWindir);
}

Session &TestWorkspace::session()
{
    if (!m_session) {
        m_session = std::make_unique<Session>(IniFile(m_paths.settingsFile));
        Session &s = *m_session;
        s.messages = &messages;
        s.busy = &busy;
        s.goUtil = std::make_unique<ClaseUtil>(&messages);
        s.gsTasaReinv = QStringLiteral("20");
        s.gsFormulario = QStringLiteral("0935");
        s.gsPeriodo = QStringLiteral("2001");
        s.gdbBase.setBusyTimeout(2000);
        LeerConfiguracion(s);
        AbrirBase(s);
    }
    return *m_session;
}
