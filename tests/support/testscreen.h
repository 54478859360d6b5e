#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Gives the offscreen platform one screen of `width` x `height` pixels
// (96 dots per inch) instead of its default, so that windows are sized and
// kept on a screen of a user's size. Call it before the application object
// exists (a test class's static initMain()); another platform (a test run
// under Xvfb) keeps its own screen.
inline void useOffscreenScreen(int width, int height)
{
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        return;
    // The platform reads its configuration while the application starts.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::toNativeSeparators(path).toUtf8());
}

// The screen a test registered with SCREENS (add_qt_test) runs on, from
// QV_TEST_SCREEN ("1366x700"); `width` x `height` when the test runs alone.
inline void useRegisteredScreen(int width, int height)
{
    const QByteArrayList size = qgetenv("QV_TEST_SCREEN").split('x');
    if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
        width = size[0].toInt();
        height = size[1].toInt();
    }
    useOffscreenScreen(width, height);
}
