#pragma once

#include <QByteArray>
#include <QtGlobal>

// For a test that links the fault library (systemfaults.cpp): 1 when its
// calls go through it.
extern "C" int qvSystemFaults();

// Asks the linked fault library to fail the first read of the file whose
// name ends with `suffix` after `bytes` bytes, as a disk that errs midway
// through it. Meant for a forked child, whose count of opens starts there.
inline void failFirstReadOf(const char *suffix, int bytes)
{
    qputenv("QV_FAIL_READ_OF", suffix);
    qputenv("QV_FAIL_READ_AFTER", QByteArray::number(bytes));
    qputenv("QV_FAIL_READ_AT", "1");
}
