// The windows a user opens, each from the window it is opened from, and in
// the states that once put them where they did not belong: after Slides,
// after the Workgroup tab, opened again. The placement table and the layout
// walk go through the same rows, in order: a row may build on the state the
// rows before it left.
#pragma once

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "testwindows.h"
#include "../app/framecontrol.h"
#include "animation/animation_manager.h"
#include "animation/frame_creator.h"
#include "animation/in_between_maker.h"
#include "animation/preview_window.h"
#include "app/preferences_window.h"
#include "app/print_previewer.h"
#include "browser/capture_box_controls.h"
#include "browser/folderlistbox.h"
#include "browser/image_browser.h"
#include "paint/tools_window.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "pointclick.h"
#include "scrambler/scrambler_window.h"
#include "screenwindows.h"
#include "windowcontrol.h"

namespace screenwindows {

// The pictures the rows open, in a folder of the test's own.
struct OpenedPictures {
    QString smallFrame; // 120 x 90
    QString largeFrame; // 640 x 480
    QString slides;     // a folder of two slides
};

inline OpenedPictures writeOpenedPictures(const QString& folder)
{
    const auto write = [](int w, int h, const QString& path) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(30, 90, 200));
        EXPECT_TRUE(platform::writeBmp(image, path));
        return path;
    };
    QDir(folder).mkdir(QStringLiteral("slides"));
    write(80, 60, folder + QStringLiteral("slides/a.bmp"));
    write(80, 60, folder + QStringLiteral("slides/b.bmp"));
    return {write(120, 90, folder + QStringLiteral("walk000.bmp")),
            write(640, 480, folder + QStringLiteral("large000.bmp")), folder + QStringLiteral("slides")};
}

// The Animation Manager's Preview of the frame, as the user starts it: the
// entry marked in the play list, then "Preview"; the timer is stopped so the
// picture stays.
inline void previewFrame(const QString& frame)
{
    auto* playList = control<QListWidget>(windows().animationManager, "playList");
    auto* previewButton = control<QPushButton>(windows().animationManager, "previewButton");
    ASSERT_TRUE(playList && previewButton);
    playList->clear();
    playList->addItem(frame);
    QTest::mouseClick(playList->viewport(), Qt::LeftButton, {}, playList->visualItemRect(playList->item(0)).center());
    ASSERT_TRUE(clickOn(previewButton));
    control<QTimer>(windows().animationManager, "previewTimer")->stop();
}

inline QWidget* mainWindowShown() { return windows().mainWindow; }

inline std::vector<Opened> openedWindows(const OpenedPictures& pictures)
{
    const auto window = [](auto* w) { return [w] { return static_cast<QWidget*>(*w); }; };
    return {
        {"Print Previewer", window(&windows().printPreviewer), mainWindowShown, [] { trigger(windows().mainWindow, "PrintOptions1"); }},
        {"frame creator", window(&windows().frameCreator), mainWindowShown, [] { trigger(windows().mainWindow, "AnimationCreation1"); }},
        {"Preferences", window(&windows().preferencesWindow), mainWindowShown, [] { trigger(windows().mainWindow, "Preferences1"); }},
        {"in-between frame maker", window(&windows().inBetweenMaker), mainWindowShown, [] { trigger(windows().mainWindow, "Segmorph1"); }},
        {"Animation Manager", window(&windows().animationManager), mainWindowShown,
         [] { trigger(windows().mainWindow, "AnimationManager1"); }},
        {"Image Browser", window(&windows().imageBrowser), mainWindowShown, [] { trigger(windows().mainWindow, "ImageBrowser1"); }},
        {"Image Scrambler", window(&windows().scramblerWindow), mainWindowShown, [] { trigger(windows().mainWindow, "ImageScrambler1"); }},
        {"Preview", window(&windows().previewWindow), window(&windows().animationManager),
         [pictures] { previewFrame(pictures.smallFrame); }},
        // Shown, and shown again for a picture that needs a larger window.
        {"Preview of a larger picture", window(&windows().previewWindow), window(&windows().animationManager),
         [pictures] {
             previewFrame(pictures.smallFrame);
             previewFrame(pictures.largeFrame);
         }},
        {"in-between frame maker from the Animation Manager", window(&windows().inBetweenMaker), window(&windows().animationManager),
         [] { trigger(windows().animationManager, "segmorphAction"); }},
        {"Capture Box Controls", window(&windows().captureBoxControls), window(&windows().imageBrowser),
         [pictures] {
             ASSERT_TRUE(windows().imageBrowser->openPictureFile(pictures.smallFrame));
             windows().imageBrowser->selectPictureView();
             ASSERT_TRUE(clickOn(control<QToolButton>(windows().imageBrowser, "captureButton")));
         }},
        {"Image Browser after Slides", window(&windows().imageBrowser), mainWindowShown,
         [pictures] {
             trigger(windows().mainWindow, "BrowseImages1");
             control<FolderListBox>(windows().imageBrowser, "folderList")->setDirectory(pictures.slides);
             control<QListWidget>(windows().imageBrowser, "fileList")->selectAll();
             ASSERT_TRUE(clickOn(control<QToolButton>(windows().imageBrowser, "slidesButton")));
             ASSERT_TRUE(control<QWidget>(windows().imageBrowser, "slideShowPanel")->isVisible());
         }},
        {"Image Browser opened again by Browse Images", window(&windows().imageBrowser), mainWindowShown,
         [] { trigger(windows().mainWindow, "BrowseImages1"); }},
        // The scrambler, too tall to leave room for the browser below its
        // menus, is put away once it has opened the browser: the browser is
        // looked at against the main window's tool bar, which it once covered.
        {"Image Browser opened again by the scrambler's Prepare to send", window(&windows().imageBrowser), mainWindowShown,
         [] {
             windows().scramblerWindow->show();
             QImage scrambled(64, 48, QImage::Format_RGB32);
             scrambled.fill(qRgb(90, 30, 60));
             control<platform::ImageControl>(windows().scramblerWindow, "targetImage")->setBitmap(scrambled);
             ASSERT_TRUE(clickOn(control<QRadioButton>(windows().scramblerWindow, "sendAsBmpButton")));
             ASSERT_TRUE(clickOn(control<QPushButton>(windows().scramblerWindow, "prepareToSendButton")));
             ASSERT_TRUE(windows().imageBrowser->isVisible());
             windows().scramblerWindow->hide();
         }},
        {"Image Browser closed and opened again", window(&windows().imageBrowser), mainWindowShown,
         [] {
             trigger(windows().mainWindow, "ImageBrowser1");
             windows().imageBrowser->close();
             trigger(windows().mainWindow, "ImageBrowser1");
         }},
        {"main window on the Workgroup tab", mainWindowShown, mainWindowShown,
         [] { ASSERT_TRUE(clickOn(frameControl<QWidget>("workgroupPageTab"))); }},
        {"Image Browser after the Workgroup tab", window(&windows().imageBrowser), mainWindowShown,
         [] { trigger(windows().mainWindow, "ImageBrowser1"); }},
        {"Tools after the Workgroup tab", window(&windows().toolsWindow), mainWindowShown,
         [] { trigger(windows().mainWindow, "toolPaletteAction"); }},
    };
}

// Opens each row's window as the user does, the main window shown all along,
// and hands it to look at once it has settled; then puts it away again.
inline void lookAtEachOpened(const OpenedPictures& pictures, const std::function<void(QWidget*)>& lookAt)
{
    windows().mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().mainWindow));
    for (const Opened& row : openedWindows(pictures)) {
        SCOPED_TRACE(row.name);
        QWidget* owner = row.owner();
        owner->show();
        row.open();
        QWidget* window = row.window();
        ASSERT_TRUE(window->isVisible());
        ASSERT_TRUE(settled(window));
        lookAt(window);
        if (window != windows().mainWindow)
            window->hide();
        if (owner != windows().mainWindow)
            owner->hide();
    }
}

} // namespace screenwindows
