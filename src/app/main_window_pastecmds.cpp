// The paste commands of the main window's menu and page toolbar: Paste, the
// faded pastes and the logo stamp's menu, Paste From File, Paste with
// options, Cut and Copy; the floating clip carries them out.
#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/information_dialog.h"
#include "browser/image_browser.h"
#include "paint/page_area.h"
#include "paint/segmorph_about_box.h"
#include "paint/clip/clipcompose.h"
#include "paint/clipboardpicture.h"
#include "paint/paste_panel.h"
#include "paint/color_tint_window.h"
#include "paint/pixel_movers.h"
#include "paint/tools_window.h"
#include "paint/logostamp.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/waitcursor.h"

// Connects Cut, Copy and the several pastes, some straight to the page area and some by way of a
// method that first sets the scene: the tab and panel to show, and flags on the page area such as
// fadedPaste, logoMode and textBlend. The page area does the pasting and reads its picture from
// the clipboard or its own menu's choice. Menu items are found by name and buttons are signal
// senders, so both must exist before this runs.
void MainWindow::connectClipCommands()
{
    const auto item = [this](const char* name) { return mainMenu->findChild<QAction*>(QLatin1String(name)); };
    connect(item("Cut1"), &QAction::triggered, pageArea_, &PageArea::cutPage);
    connect(item("Copy1"), &QAction::triggered, pageArea_, &PageArea::copyPage);
    connect(item("Paste1"), &QAction::triggered, pageArea_, &PageArea::pasteFloatingClip);
    connect(item("GhostPaste1"), &QAction::triggered, this, &MainWindow::showPasteIntensityMenu);
    connect(item("PasteFromFile1"), &QAction::triggered, this, &MainWindow::pasteFromFile);
    // The menu's Paste goes straight to the page area, while the button's goes through
    // pasteFromToolbar, which also brings the Paint tab forward and clears fadedPaste and
    // clipRotated. The lambda drops the bool result.
    connect(pasteButton, &QToolButton::clicked, this, [this] { pasteFromToolbar(); });
    connect(copyPageButton, &QToolButton::clicked, pageArea_, &PageArea::copyPage);
    connect(pasteFromFileButton, &QToolButton::clicked, this, &MainWindow::pasteFromFile);
    connect(pasteTransparentButton, &QToolButton::clicked, this, &MainWindow::showPasteIntensityMenu);
    connect(logoButton, &QToolButton::clicked, this, &MainWindow::showLogoStampMenu);
    connectHolderCommands();
    connect(pasteWithOptionsButton, &QToolButton::clicked, this, &MainWindow::pasteWithOptions);
}

// The tint window opens in any case, but is handed a new clip only when the clipboard gave a
// bitmap.
void MainWindow::pasteWithOptions()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    const platform::ClipboardBitmap held = platform::readClipboardBitmap();
    if (held.status == platform::ClipboardBitmap::Status::Ok) {
        pageArea_->setClipBitmap(platform::toPageBitmap(held.bitmap));
        // The picture is read back from the clip view, so it is the one just set there. The deep
        // copy keeps the window's pixels apart from the view's.
        windows_.colorTint->takeClip(pageArea_->clipView()->bitmap().copy());
    }
    windows_.colorTint->show();
}

// Returns whether a clip was pasted; pasteAsNewPage leaves the page alone on false.
bool MainWindow::pasteFromToolbar()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    // Cleared before the paste, so that an earlier faded paste has no say in this one. The result
    // is kept in a variable because the cursor and clipRotated are reset after a failed paste too.
    pageArea_->fadedPaste = false;
    const bool pasted = pageArea_->pasteFloatingClip();
    platform::ui::normalCursor();
    pageArea_->clipRotated = false;
    return pasted;
}

void MainWindow::showPasteIntensityMenu()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    // The window's own position is added because the button's x counts from its parent: a window
    // at (200, 50) and a button at x 30 give (230, 150).
    pageArea_->popUpPasteIntensityMenu(QPoint(x() + pasteTransparentButton->x(), y() + 100));
}

void MainWindow::showLogoStampMenu()
{
    // The faded paste and the logo stamp share one menu, so the mode has to be set before it
    // opens.
    pageArea_->logoMode = true;
    // Here the height follows the button too: a window at (200, 50) and a button at (30, 10) give
    // (230, 110).
    pageArea_->popUpPasteIntensityMenu(QPoint(logoButton->x() + x(), logoButton->y() + y() + 50));
}

void MainWindow::pasteFromFile()
{
    sidePanel->show();
    pageArea_->textBlend = false;
    if (pageArea_->pictureFileToClipboard())
        pageArea_->pasteFloatingClip();
    platform::ui::normalCursor();
}

