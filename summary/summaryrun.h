#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class LinePrinter;
class SingleInstance;
struct Session;

// The summary writer's whole job, once per start: refuse a second
// instance (or a lock file that cannot be used), take the command line,
// read the settings and log on, compose the summary of the declaration it
// names, convert the plain-text summary to ".txt" and copy that file into
// the temporary folder.
class SummaryRun
{
  public:
    // The program's exit status.
    enum Exit : int
    {
        Done = 0,
        StepFailed = 1, // a step failed; the trace says which
        CommandLineRefused = 2,
        NotStarted = 3, // program folder or logon failed
        AlreadyRunning = 4,
        NoDeclaration = 5, // no CAB row for the command line's declaration
        LockUnusable = 6,  // the lock file cannot be made, opened or locked
    };

    // `printer` may be null: then nothing can be printed (the run itself
    // never prints).
    SummaryRun(Session &s, SingleInstance &instance, LinePrinter *printer = nullptr);

    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    // Where the run explains a step it left out or a summary it did not
    // copy; standard error by default. Trace.txt keeps only the queries.
    void setDiagnostics(std::function<void(const QString &)> sink) { m_diagnose = std::move(sink); }

    // `commandLine` is the argument text after the program's name.
    Exit Main(const QString &commandLine);

  private:
    void diagnose(const QString &text);
    bool copyToTemporaryFolder(const QString &baseName);

    Session &m_s;
    SingleInstance &m_instance;
    LinePrinter *m_printer;
    std::function<QDateTime()> m_now;
    std::function<void(const QString &)> m_diagnose;
};
