// Shared test main: every test executable runs with one QApplication,
// headless, or on the private desktop of scripts/with-desktop.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <cstdio>

#include "modalanswers.h"
#include "openedfiles.h"

int main(int argc, char** argv)
{
#ifdef QUILL_TEST_ON_DESKTOP
    // A real X server with a window manager (scripts/with-desktop.sh gives
    // one): native windows, their frames and their stacking as users have
    // them. The web view draws as it does for users, not as the offscreen
    // platform needs it.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "No DISPLAY: run these tests through scripts/with-desktop.sh\n");
        return 1;
    }
    const QByteArray platform = "xcb";
    qunsetenv("QT_QUICK_BACKEND");
#else
    QByteArray platform = "offscreen";
    qputenv("QT_QUICK_BACKEND", "software");
#endif
#ifdef QUILL_TEST_SCREEN_WIDTH
    // The offscreen platform takes its screen from a configuration file.
    QTemporaryDir configFolder;
    const QString config = configFolder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})")
                   .arg(QUILL_TEST_SCREEN_WIDTH)
                   .arg(QUILL_TEST_SCREEN_HEIGHT)
                   .toUtf8());
    file.close();
    platform += ":configfile=" + config.toLocal8Bit();
#endif
    // A home of its own: dialogs and saves that start in the user's folders
    // must not write into the real one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --no-sandbox --disable-background-networking --disable-component-update");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testenv::installModalAnswering();
    // A desktop that shows whatever it is given, so no test starts the
    // machine's own programs and none waits on a desktop it does not have.
    const DesktopOpener desktop;
    return RUN_ALL_TESTS();
}
