#pragma once

#include "modfuncionesgenerales.h"
#include "testworkspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

// A demo workspace with a session set up the way the summary writer sets
// up its own: settings read with the user name untrimmed, logged on, the
// program folder current. The clock stands still at 20/03/2002 09:05:07.
class SummaryFixture
{
  public:
    SummaryFixture()
    {
        session = std::make_unique<Session>(IniFile(ws.paths().settingsFile));
        session->messages = &ws.messages;
        session->gdbBase.setBusyTimeout(5000);
    }

    // Reads the settings and logs on; false when either failed.
    bool logOn()
    {
        return LeerConfiguracion(*session, SettingsReader::Summary) &&
               AbrirBase(*session, SettingsReader::Summary);
    }

    static QDateTime now() { return QDateTime(QDate(2002, 3, 20), QTime(9, 5, 7)); }

    QString program() const { return ws.paths().programFolder; }
    QString rpt() const { return program() + QStringLiteral("RPT/"); }
    QString tmp() const { return program() + QStringLiteral("TMP/"); }
    Database &db() { return session->gdbBase; }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A file's lines without their CR LF (the files hold Windows-1252).
    static QStringList lines(const QString &path)
    {
        const QByteArray bytes = read(path);
        QStringList out;
        for (const QByteArray &l : bytes.split('\n'))
            out << QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
        if (!out.isEmpty() && out.last().isEmpty() && bytes.endsWith('\n'))
            out.removeLast();
        if (bytes.isEmpty())
            out.clear();
        return out;
    }
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    TestWorkspace ws;
    std::unique_ptr<Session> session;
};

// The demo's saved declaration: RUC 20451872363, year 2001, paid in cash.
inline const QString DemoRuc = QStringLiteral("20451872363");
