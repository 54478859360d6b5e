#pragma once

#include "privatefile.h"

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
    // Built in a hidden folder made for this name alone (AsideFolder).
    QString databaseName = QString::fromLatin1(AsideFolder::BuiltName);
    bool demoData = true;
    int iterations = 100000; // PBKDF2 rounds of the account
};

struct Workspace
{
    QString windowsFolder; // value for WINDIR; holds QV000.INI
    QString programFolder; // SysPath, ends with "/"
    QString databaseFile;
    QString settingsFile;
    bool settingsKept = false; // a settings file stood there and was kept as it is
};

// Creates what is missing below options.root; false with *error on failure.
// Each file is made whole or not at all, readable by its owner only. What
// stands already is never overwritten: a settings file that stands is kept
// when the programs can start from it (options.sysUser is then not
// applied), a database when it has the program's tables; either is named
// otherwise, and nothing is written.
bool createWorkspace(const WorkspaceOptions &options, Workspace *workspace,
                     QString *error = nullptr);

// The schema and demo data shipped with the program.
QString schemaSql();
QString demoSql();
