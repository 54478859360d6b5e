#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Golden reference files: a test's text output is compared byte for byte
// with a file checked in beside the test. A missing reference fails. On a
// mismatch the output is written to "<name>.actual" in the current folder
// (the build folder of the test), or in the folder named by the environment
// variable QV_GOLDEN_ACTUAL_DIR, so it can be inspected and, once found
// right, copied over the reference.
//
//   QVERIFY_GOLDEN(lines.join(u'\n') + u'\n', QFINDTESTDATA("data/rows.txt"));

// Empty when `actual` equals the file's bytes; else what differs.
QString compareWithGolden(const QByteArray &actual, const QString &referenceFile);
QString compareWithGolden(const QStringList &lines, const QString &referenceFile);

#define QVERIFY_GOLDEN(actual, referenceFile)                                                      \
    do {                                                                                           \
        const QString qvGolden_ = compareWithGolden((actual), (referenceFile));                    \
        QVERIFY2(qvGolden_.isEmpty(), qPrintable(qvGolden_));                                      \
    } while (false)
