/*
 * Compares a test's output with a reference file byte for byte and, on a mismatch, writes the
 * output to a ".actual" file and reports the first differing byte with its line from both sides.
 * The list overload joins the lines into one text and uses the byte comparison.
 */
#include "golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString compareWithGolden(const QByteArray &actual, const QString &referenceFile)
{
    const QString name = QFileInfo(referenceFile).fileName();
    // QV_GOLDEN_ACTUAL_DIR keeps the outputs somewhere that outlives a test
    // that works in a temporary folder.
    const QString keepDir = qEnvironmentVariable("QV_GOLDEN_ACTUAL_DIR");
    // A reference path with no file name part leads to "golden.actual".
    const QString actualFile = (keepDir.isEmpty() ? QDir::current() : QDir(keepDir))
                                   .filePath((name.isEmpty() ? QStringLiteral("golden") : name) +
                                             QStringLiteral(".actual"));
    auto keep = [&] {
        QFile out(actualFile);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(actual);
    };
    QFile reference(referenceFile);
    // An empty path or a file that cannot be opened is a failure, never a pass, and the output is
    // still kept.
    if (referenceFile.isEmpty() || !reference.open(QIODevice::ReadOnly)) {
        keep();
        return QStringLiteral("reference file missing: %1 (output kept in %2)")
            .arg(referenceFile, actualFile);
    }
    const QByteArray expected = reference.readAll();
    if (expected == actual)
        return {};
    keep();
    // The first differing byte, e.g. expected "ab\ncd\n" and actual "ab\ncx\n": at stops at 4, the
    // last newline before it is at 2, so lineStart is 3 and line is 2. Both texts agree up to
    // `at`, so lineStart serves for both excerpts: "cd" against "cx".
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const qsizetype lineStart = expected.lastIndexOf('\n', at - 1) + 1;
    const int line = int(expected.left(lineStart).count('\n')) + 1;
    return QStringLiteral(
               "output differs from %1 at byte %2 (line %3):\n  expected: %4\n  actual:   "
               "%5\n(output kept in %6)")
        .arg(referenceFile)
        .arg(at)
        .arg(line)
        .arg(QString::fromLatin1(expected.mid(lineStart, 120).split('\n').value(0)))
        .arg(QString::fromLatin1(actual.mid(lineStart, 120).split('\n').value(0)))
        .arg(actualFile);
}

QString compareWithGolden(const QStringList &lines, const QString &referenceFile)
{
    // Each line gets its own newline, so {"a", "b"} becomes "a\nb\n", and an empty list an empty
    // text.
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + '\n';
    return compareWithGolden(text, referenceFile);
}
