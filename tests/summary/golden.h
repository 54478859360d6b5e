#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// Compares a file the program wrote with its reference in golden/, byte for
// byte (the files are Windows-1252 with CR LF). A missing reference fails;
// the actual output is left in the build folder for a person to review.
inline bool matchesGolden(const QString &actualPath, const QString &goldenName)
{
    QFile actual(actualPath);
    if (!actual.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(actualPath));
        return false;
    }
    const QByteArray bytes = actual.readAll();
    const QString goldenPath = QStringLiteral(QV_GOLDEN_DIR "/") + goldenName;
    QFile golden(goldenPath);
    if (golden.open(QIODevice::ReadOnly) && golden.readAll() == bytes)
        return true;
    const QString kept = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(goldenName + QStringLiteral(".actual"));
    QFile out(kept);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    qWarning("%s differs from %s (missing or changed); the output is in %s", qPrintable(actualPath),
             qPrintable(goldenPath), qPrintable(kept));
    return false;
}
