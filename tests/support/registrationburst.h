#pragma once

#include <QString>
#include <QStringList>

// Many programs registering spool files at the same moment: `processes`
// copies of the spoolburst helper on one database file, each registering
// `count` files as fast as it can once all of them are ready. The report
// codes "TQD001", "TQD003" and "TQD005" take turns among the processes, so
// the sequence numbers of every code are pressed too.
struct RegistrationBurst
{
    int processes = 8;
    int count = 50;

    // What the burst left: registrations that got no name, names given
    // twice, and numbers missing from the file numbering (1 .. rows) or
    // from a code's sequence (1 .. its rows).
    struct Outcome
    {
        bool ran = false; // every process started, finished and reported
        QString problem;  // why not, when it did not
        int registered = 0;
        int failures = 0;
        int duplicates = 0;
        int gaps = 0;
        QStringList failureTexts; // the first few, as the helper printed them
        qint64 elapsedMs = 0;     // from the start signal to the last process's end
        qint64 slowestMs = 0;     // the longest single registration of any process
    };

    Outcome run(const QString &helper, const QString &databaseFile) const;
};
