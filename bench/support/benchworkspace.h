#pragma once

#include "workspace.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// The demo workspace of the benchmarks that start the programs as
// processes: a temporary folder with the demo's settings file, workgroup
// file (the demo account's 100,000 rounds) and database, and the session's
// runtime folder (single-instance locks) in memory, as a desktop's /run/user
// folder is, where there is such a place.
class BenchWorkspace
{
  public:
    BenchWorkspace();

    bool isValid() const { return m_valid; }
    // Why the workspace could not be made.
    const QString &why() const { return m_why; }
    const Workspace &paths() const { return m_paths; }
    const WorkspaceOptions &options() const { return m_options; }
    // This process's environment with WINDIR and XDG_RUNTIME_DIR pointing
    // into the workspace.
    QProcessEnvironment environment() const;

  private:
    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
    WorkspaceOptions m_options;
    Workspace m_paths;
    QString m_why;
    bool m_valid = false;
};
