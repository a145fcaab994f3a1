// The screen as each window shows on a desktop with a window manager, at the
// size and place it opens at, and the main window on each of its tabs, kept in
// QUILL_SHOTS_DIR as a PNG named after the window, so that two builds can be compared window
// by window (scripts/window-shots.sh; without the folder there is nothing to
// do). The windows are found by their names alone, so this file builds
// unchanged against older trees of the program.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <map>

#include "../../app/appfixture.h"
#include "app/pagecontrol.h"
#include "pointclick.h"

namespace {

QWidget* topLevelNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// The windows a user can open: not the main window, nor the worker that is
// never shown.
QList<QWidget*> otherWindows(const QWidget* mainWindow)
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != mainWindow && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip
            && !window->objectName().isEmpty() && window->objectName() != QLatin1String("fadeWorker"))
            windows << window;
    return windows;
}

// Each window by the name its shot is kept under, in the order of the names
// so that every run shows them alike. Two windows keep dialogs of the same
// name: such a dialog is named after its window too.
std::map<QString, QWidget*> byShotName(const QList<QWidget*>& windows)
{
    std::map<QString, int> uses;
    for (const QWidget* window : windows)
        ++uses[window->objectName()];
    std::map<QString, QWidget*> named;
    for (QWidget* window : windows) {
        const QWidget* owner = window->parentWidget();
        named[uses[window->objectName()] > 1 && owner
                  ? owner->window()->objectName() + QStringLiteral("-") + window->objectName()
                  : window->objectName()] = window;
    }
    return named;
}

// The whole screen, window manager's frames included, once two looks a
// moment apart agree: the web views and the frames are drawn in their own time.
QImage steadyScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage last = screen->grabWindow(0).toImage();
    for (int look = 0; look < 40; ++look) {
        QTest::qWait(250);
        QImage now = screen->grabWindow(0).toImage();
        if (now == last)
            break;
        last = now;
    }
    return last;
}

class WindowShots {
public:
    WindowShots() : folder_(qEnvironmentVariable("QUILL_SHOTS_DIR"))
    {
        if (folder_.isEmpty())
            return;
        QDir().mkpath(folder_);
        // A caret that blinks would make each shot a matter of when it was taken.
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    ~WindowShots()
    {
        if (!folder_.isEmpty())
            QApplication::setCursorFlashTime(flashTime_);
    }
    WindowShots(const WindowShots&) = delete;
    WindowShots& operator=(const WindowShots&) = delete;

    bool kept() const { return !folder_.isEmpty(); }

    void keep(const QString& name) const
    {
        EXPECT_TRUE(steadyScreen().save(QDir(folder_).filePath(name + QStringLiteral(".png"))))
            << name.toStdString();
    }

private:
    QString folder_;
    int flashTime_ = 0;
};

// The windows show the program folder's path and list the folders around it:
// QUILL_SHOTS_HOME names a place for it that is the same in every run.
class WindowShotsTest : public AppTest {
protected:
    void SetUp() override
    {
        const QString home = qEnvironmentVariable("QUILL_SHOTS_HOME");
        if (!home.isEmpty()) {
            namespace fs = std::filesystem;
            fs::remove_all(home.toStdString());
            fs::copy(folder.path().toStdString(), home.toStdString(), fs::copy_options::recursive);
            qputenv("QUILLMOOR_HOME", home.toUtf8());
        }
        AppTest::SetUp();
    }
};

} // namespace

TEST_F(WindowShotsTest, EveryWindowAtItsDefaultSizeAndPlace)
{
    const WindowShots shots;
    if (!shots.kept())
        GTEST_SKIP() << "QUILL_SHOTS_DIR names no folder to keep the shots in";
    QWidget* mainWindow = topLevelNamed(QStringLiteral("mainWindow"));
    ASSERT_TRUE(mainWindow);
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    for (const auto& [name, window] : byShotName(otherWindows(mainWindow))) {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << name.toStdString();
        shots.keep(name);
        window->hide();
    }
    auto* tabs = mainWindow->findChild<PageControl*>(QStringLiteral("tabs"));
    ASSERT_TRUE(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        const QString page = tabs->widget(i)->objectName();
        ASSERT_TRUE(clickOn(mainWindow->findChild<QWidget*>(page + QStringLiteral("Tab")))) << page.toStdString();
        shots.keep(mainWindow->objectName() + QStringLiteral("-") + page);
    }
}
