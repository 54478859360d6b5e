#pragma once

#include <QString>

// A demo workspace: the settings file QV000.INI in its own "Windows folder",
// a program folder with the workgroup file QV000.MDW, the database with the
// schema and the demo rows, and the folders RPT/ and TMP/.
struct WorkspaceOptions
{
    QString root; // everything goes below this folder
    QString sysUser = QStringLiteral("ADMIN");
    QString workgroupUser = QStringLiteral("zeladmin");
    QString workgroupPassword = QStringLiteral("Qv2001zl");
    QString databaseName = QStringLiteral("QV935.db");
    bool demoData = true;
    int iterations = 100000; // PBKDF2 rounds of the account
};

struct Workspace
{
    QString windowsFolder; // value for WINDIR; holds QV000.INI
    QString programFolder; // SysPath, ends with "/"
    QString databaseFile;
    QString settingsFile;
};

// Creates what is missing below options.root; false with *error on failure.
// An existing database is never overwritten. The settings file, the
// workgroup file and the database are created readable by their owner only.
bool createWorkspace(const WorkspaceOptions &options, Workspace *workspace,
                     QString *error = nullptr);

// The schema and demo data shipped with the program.
QString schemaSql();
QString demoSql();
