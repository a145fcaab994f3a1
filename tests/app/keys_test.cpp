// The keys a user of this desktop presses for the standard commands reach
// the main window's commands, and no key serves two of its items.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include "testwindows.h"
#include "modalanswers.h"

#include "keyclashes.h"
#include "app/new_image_size_dialog.h"
#include "app/main_window.h"
#include "app/print_previewer.h"
#include "appfixture.h"
#include "model/page.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/ui/menuitem.h"
#include "framecontrol.h"
#include "windowcontrol.h"

namespace {

// Each pixel records its own place, x in blue and y in green, so a turned or shifted picture never
// equals the first one. The pixel at x 2, y 1 is qRgb(0, 1, 2). This holds up to 256 pixels a
// side.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(0, y, x));
    return image;
}

// Presses the standard key on the main window as the user does; false when
// the desktop has no key for that command.
bool press(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = platform::ui::standardKeys(key);
    if (bindings.isEmpty())
        return false;
    // Only the first chord of the first binding is pressed, which is the whole key for single
    // chords such as Ctrl+C.
    const QKeyCombination combination = bindings.first()[0];
    QTest::keyClick(windows().mainWindow, combination.key(), combination.keyboardModifiers());
    return true;
}

// Each test starts with the main window active, the paint tab in front and a 3 x 2 numbered page
// that has the focus.
class KeysTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        windows().mainWindow->show();
        // A control on a hidden tab page cannot take the focus, so the tab comes to the front
        // before setFocus.
        showFrameTab("paintPage");
        windows().mainWindow->activateWindow();
        // Activation takes a while, and shortcuts work only in the active window, so the keys must
        // wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows().mainWindow));
        windows().pageArea->setFocus();
        windows().pageArea->pageView()->setBitmap(numbered(3, 2));
        windows().pageArea->refitPage();
    }
};

} // namespace

TEST_F(KeysTest, EveryStandardCommandHasItsKeyAndNoKeyTwoItems)
{
    const std::pair<const char*, QKeySequence::StandardKey> keys[] = {
        {"NewImagePage1", QKeySequence::New},   {"OpenImageFile1", QKeySequence::Open},
        {"SaveImage1", QKeySequence::Save},     {"SaveImageAs1", QKeySequence::SaveAs},
        {"PrintOptions1", QKeySequence::Print}, {"Undo1", QKeySequence::Undo},
        {"Redo1", QKeySequence::Redo},          {"Cut1", QKeySequence::Cut},
        {"Copy1", QKeySequence::Copy},          {"Paste1", QKeySequence::Paste},
        {"Exit1", QKeySequence::Quit},
    };
    for (const auto& [name, key] : keys) {
        const QAction* action = frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        // The whole list is compared, order included, so an extra or missing second key fails too.
        EXPECT_EQ(action->shortcuts(), platform::ui::standardKeys(key)) << name;
    }
    // Save As has a key even where the desktop's theme gives it none.
    const QList<QKeySequence> saveAs =
        frameControl<QMenuBar>("mainMenu")->findChild<QAction*>(QStringLiteral("SaveImageAs1"))->shortcuts();
    EXPECT_FALSE(saveAs.isEmpty());
    // keyBindings asks Qt itself, without the program's own fallback, so an empty answer shows
    // that the fallback must be in use.
    if (QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty())
        EXPECT_EQ(saveAs, QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+S"))});
    // Every item the menu bar can reach, and every action of the window.
    QList<QAction*> actions = windows().mainWindow->findChildren<QAction*>();
    // A menu can show actions that the window does not own, so the menus' lists are added. Actions
    // found both ways do no harm, as expectNoKeyTwice counts names.
    for (QMenu* menu : frameControl<QMenuBar>("mainMenu")->findChildren<QMenu*>())
        actions << menu->actions();
    expectNoKeyTwice(actions);
}

TEST_F(KeysTest, UndoRedoCopyAndPrintKeysActOnThePage)
{
    // A quarter turn shows in the size alone: 3 x 2 becomes 2 x 3.
    windows().mainWindow->findChild<QAction*>(QStringLiteral("Rotate90Degrees1"))->trigger();
    const QImage turned = windows().pageArea->pageView()->bitmap();
    ASSERT_EQ(turned.size(), QSize(2, 3));
    ASSERT_TRUE(press(QKeySequence::Undo));
    // Compared pixel by pixel with a fresh picture, so getting only the size back is not enough.
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(3, 2));
    ASSERT_TRUE(press(QKeySequence::Redo));
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), turned);

    // Emptied first, so that a picture found there can only come from this key press.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(press(QKeySequence::Copy));
    // QImage equality also compares formats, so the clipboard's picture is brought to the page's
    // format first.
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), turned);

    ASSERT_TRUE(press(QKeySequence::Print));
    // The previewer is still open when the key press returns, so it does not wait for an answer
    // and has to be hidden here.
    EXPECT_TRUE(windows().printPreviewer->isVisible());
    windows().printPreviewer->hide();
}

TEST_F(KeysTest, FileKeysOpenTheirDialogs)
{
    // Marked as saved so that there are no unsaved changes for a command to ask about.
    windows().pageArea->page().markSaved();
    for (const QKeySequence::StandardKey key : {QKeySequence::Open, QKeySequence::SaveAs}) {
        platform::ui::primeFileDialog(QString()); // the user cancels
        ASSERT_TRUE(press(key)) << int(key);
        // A file dialog uses up the primed answer, so a count of 0 proves that the key opened one.
        EXPECT_EQ(platform::ui::primedFileDialogCount(), 0) << int(key);
        // If the key opened no dialog, the answer left over would go to the next one and hide the
        // fault there.
        platform::ui::clearPrimedFileDialogs();
    }
    bool asked = false;
    // The handler is set before the key press, because the press returns only once the dialog has
    // closed. asked tells a cancelled dialog from one that never opened.
    testenv::whenWindowWaits(windows().newImageSizeDialog, [&asked] {
        asked = true;
        control<QPushButton>(windows().newImageSizeDialog, "cancelButton")->click(); // Cancel
    });
    ASSERT_TRUE(press(QKeySequence::New));
    EXPECT_TRUE(asked);
    // After three cancelled commands the page is still the one from SetUp.
    EXPECT_EQ(windows().pageArea->pageView()->bitmap(), numbered(3, 2));
}
