#pragma once

#include "dberror.h"

#include <QString>

// A failure that ends a report run. Sheet builders, the command interface
// and the box values raise it (it is thrown); only the report run catches
// it, shows its description and stops. Each failure carries its run-time
// error number (RuntimeErrors describes them); the run's message depends
// on it (482 and 484 are shown with "Error - " in front).
struct ReportError
{
    enum : int
    {
        Overflow = 6,         // a number outside the 16-bit range
        OutOfRange = 9,       // a box number or command element that does not exist
        TypeMismatch = 13,    // an element that cannot be converted
        BadFile = 52,         // a spool line with no spool file open
        DeviceIo = 57,        // the spool file could not be written
        DiskFull = 61,        // the spool file's disk (or quota) is full
        PathAccess = 75,      // the spool file could not be opened
        InvalidNull = 94,     // a Null where a value is needed
        MissingPicture = 340, // a frame on a sheet that has no page picture
        PrinterError = 482,   // the printer refused a page or a line
        PrinterInfo = 484,    // the printer could not be reached, or the PDF not written
    };

    int number = 0;
    QString description;

    // The description of one of the numbers above (RuntimeErrors).
    static ReportError of(int number, const QString &detail = {});
    // A failed database read: the engine's number and text.
    static ReportError fromDb(const DbError &error);
};
