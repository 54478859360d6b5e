#pragma once

#include "dberror.h"
#include "spoolwriter.h"

#include <QString>

// A failure inside the summary writer. Its number is the run-time error
// number that the writer's handlers act on (the reader's message table
// tests 53, 2055, 20545, 482, 380 and 55); the description goes into the
// general message and the trace.
struct RunError
{
    enum : int
    {
        None = 0,
        InvalidArgument = 5,
        Overflow = 6,
        TypeMismatch = 13,
        BadFileNumber = 52,
        FileNotFound = 53,
        FileAlreadyOpen = 55,
        DiskFull = 61,
        PermissionDenied = 70,
        PathFileAccess = 75,
        PathNotFound = 76,
        InvalidUseOfNull = 94,
        InvalidPropertyValue = 380,
        PrinterError = 482,
        Database = 3146, // a failed statement; the engine's own text follows
        PrintCancelled = 20545,
    };

    int number = None;
    QString description;

    bool isError() const { return number != None; }

    // An error with its standard description.
    static RunError of(int number);
    // An error with the standard description followed by a detail.
    static RunError of(int number, const QString &detail);
    static RunError fromDb(const DbError &e);
    // A line file's failure by its cause: no file open 52, no folder 76, a
    // full disk or quota at any step 61, anything else 75; the file's path
    // (and the system's reason) follow the description.
    static RunError fromFile(const SpoolWriter::Failure &f);
};
