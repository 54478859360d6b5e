#pragma once

#include "systemerror.h"

#include <QString>

// A failure of the database layer. The failures of opening and logging on
// that the program tells apart carry fixed numbers, which the logon's
// message shows: numbers of their own (3024 to 3051) for a file not found,
// a workgroup file missing or unreadable, an account refused and a
// database another program holds; and SQLite's primary codes for a
// database the user cannot write (8), a full disk (13) and a file that is
// no database of the program (26). Any other failure carries SQLite's
// result code (never 0) and message.
struct DbError
{
    enum : int
    {
        None = 0,
        ReadOnly = 8,            // the logon cannot write the database (SQLite's READONLY)
        DiskFull = 13,           // the database's disk holds no more (SQLite's FULL)
        NotADatabase = 26,       // empty file, or not a database of this program (NOTADB)
        FileNotFound = 3024,     // the database file does not exist
        WorkgroupMissing = 3028, // workgroup file missing or unreadable
        BadAccount = 3029,       // account name or password not valid
        Locked = 3051,           // database locked or held exclusively
    };

    int number = None;
    QString description;
    // The number (errno) of the failed system call behind an input/output
    // failure or a file the engine could not open; 0 for any other failure.
    int systemErrno = 0;

    bool isError() const { return number != None; }
    // The disk or the user's quota on it holds no more: SQLite's FULL, or a
    // failed system call that said so, whatever step the engine names.
    bool isDiskFull() const
    {
        return (number & 0xff) == DiskFull || SystemError::isDiskFull(systemErrno);
    }
    // Another program holds the database: SQLite's BUSY or LOCKED (with
    // their extended codes), or the locked database of a logon.
    bool isLock() const { return isLockCode(number) || number == Locked; }
    static bool isLockCode(int code)
    {
        const int primary = code & 0xff;
        return primary == 5 /* SQLITE_BUSY */ || primary == 6 /* SQLITE_LOCKED */;
    }
};
