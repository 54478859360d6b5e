/*
 * Builds a benchmark workspace in temporary folders and gives child processes an environment that
 * points at it.
 */
#include "benchworkspace.h"

#include <QDir>

namespace {

QString runtimeTemplate()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/qv-bench-XXXXXX")
                                                     : QString();
}

} // namespace

BenchWorkspace::BenchWorkspace() : m_runtime(runtimeTemplate())
{
    m_options.root = m_dir.path();
    // m_options.root is set before the check, so options() names the folder even when creation
    // fails; otherwise createWorkspace is handed m_paths and m_why to fill.
    if (!m_dir.isValid() || !m_runtime.isValid())
        m_why = QStringLiteral("no temporary folder");
    else
        m_valid = createWorkspace(m_options, &m_paths, &m_why);
}

QProcessEnvironment BenchWorkspace::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WINDIR"), m_paths.windowsFolder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    return env;
}
