#include "testworkspace.h"

#include "modfuncionesgenerales.h"

#include <QDir>

TestWorkspace::TestWorkspace(bool demoData) : m_oldWindir(qgetenv("WINDIR"))
{
    m_options.root = m_dir.path();
    m_options.demoData = demoData;
    m_options.iterations = 1000; // logons stay fast in tests
    m_valid = m_dir.isValid() && createWorkspace(m_options, &m_paths, &m_error);
    qputenv("WINDIR", m_paths.windowsFolder.toLocal8Bit());
}

TestWorkspace::~TestWorkspace()
{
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
