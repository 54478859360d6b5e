#pragma once

#include "recordingmessagesink.h"
#include "session.h"
#include "workspace.h"

#include <QTemporaryDir>

#include <memory>

// A fresh demo workspace in a temporary folder: settings file, workgroup
// file, database with the demo rows. WINDIR points at it while it lives.
// session() is logged on, with recorders for messages and the pointer.
class TestWorkspace
{
public:
    explicit TestWorkspace(bool demoData = true);
    ~TestWorkspace();

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    const Workspace &paths() const { return m_paths; }
    const WorkspaceOptions &options() const { return m_options; }

    // A session that has read the settings and logged on (period "2001",
    // form "0935", goUtil created).
    Session &session();
    RecordingMessageSink messages;
    RecordingBusyPointer busy;

private:
    QTemporaryDir m_dir;
    WorkspaceOptions m_options;
    Workspace m_paths;
    QByteArray m_oldWindir;
    bool m_valid = false;
    QString m_error;
    std::unique_ptr<Session> m_session;
};

// QVERIFY for database results: prints the engine's message on failure.
#define QVERIFY_DB(expr)                                                                          \
    do {                                                                                          \
        const DbError qvDbError_ = (expr);                                                        \
        QVERIFY2(!qvDbError_.isError(), qPrintable(QString::number(qvDbError_.number) + u' '     \
                                                   + qvDbError_.description));                    \
    } while (false)
