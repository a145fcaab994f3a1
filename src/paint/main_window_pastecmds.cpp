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

#include "paint/page_area.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "browser/image_browser.h"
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

namespace {

// Qt keeps override cursors on a stack and each restore removes just one. The loop runs until
// overrideCursor returns null, so two nested wait cursors are both removed.
void normalCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

// Menu items are found by object name at run time. A renamed action gives null here, and the
// compiler will not notice that its connection is lost.
void MainWindow::connectClipCommands()
{
    const auto item = [this](const char* name) { return mainMenu->findChild<QAction*>(QLatin1String(name)); };
    connect(item("Cut1"), &QAction::triggered, pageArea, &PageArea::Cut1Click);
    connect(item("Copy1"), &QAction::triggered, pageArea, &PageArea::copyallmenu);
    // The menu item goes straight to doapaste, while the toolbar button below takes the longer way
    // through butpasteClick, which also resets the fade and rotation flags and the cursor.
    connect(item("Paste1"), &QAction::triggered, pageArea, &PageArea::doapaste);
    connect(item("GhostPaste1"), &QAction::triggered, this, &MainWindow::SpeedButton40Click);
    connect(item("PasteFromFile1"), &QAction::triggered, this, &MainWindow::SpeedButton48Click);
    connect(pasteButton, &QToolButton::clicked, this, [this] { butpasteClick(); });
    connect(copyPageButton, &QToolButton::clicked, pageArea, &PageArea::copyallmenu);
    connect(pasteFromFileButton, &QToolButton::clicked, this, &MainWindow::SpeedButton48Click);
    connect(pasteTransparentButton, &QToolButton::clicked, this, &MainWindow::SpeedButton40Click);
    connect(logoButton, &QToolButton::clicked, this, &MainWindow::SpeedButton57Click);
    connectHolderCommands();
    connect(pasteWithOptionsButton, &QToolButton::clicked, this, &MainWindow::SpeedButton39Click);
}

// Opens the tint window even when the clipboard holds no readable picture; the clip, the preview
// and the mode check box then keep their earlier state.
void MainWindow::SpeedButton39Click()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    const platform::ClipboardBitmap held = platform::readClipboardBitmap();
    if (held.status == platform::ClipboardBitmap::Status::Ok) {
        pageArea->setClipBitmap(platform::toPageBitmap(held.bitmap));
        // The preview is taken from clpmap1 rather than from held, so it has to follow
        // setClipBitmap. The copy keeps work on the preview apart from the clip.
        colorTint->previewPicture->setBitmap(pageArea->clpmap1->bitmap().copy());
        colorTint->clipModeCheck->setChecked(true);
    }
    colorTint->show();
}

// fadepaste is cleared before the paste so that it goes in at full strength; cliprotated is
// cleared only after doapaste has run. The result of doapaste is held over the clean-up and
// returned.
bool MainWindow::butpasteClick()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    pageArea->fadepaste = false;
    const bool pasted = pageArea->doapaste();
    normalCursor();
    pageArea->cliprotated = false;
    return pasted;
}

namespace {

// The menu closed without a choice leaves logo mode, so the next faded paste
// pastes rather than stamping the logo.
void popUpPasteIntensity(QPoint at)
{
    if (!pageArea->PopupMenu3->exec(at))
        pageArea->logomode = false;
}

} // namespace

void MainWindow::SpeedButton40Click()
{
    tabs->setCurrentWidget(paintPage);
    sidePanel->show();
    // The menu wants a screen position, built here from the window's own: a window at (200, 150)
    // with the button at x 40 opens it at (240, 250).
    popUpPasteIntensity(QPoint(x() + pasteTransparentButton->x(), y() + 100));
}

void MainWindow::SpeedButton57Click()
{
    // Set before the menu opens, because a choice is carried out while exec is still running;
    // closing the menu without one clears it again.
    pageArea->logomode = true;
    popUpPasteIntensity(QPoint(logoButton->x() + x(), logoButton->y() + y() + 50));
}

void MainWindow::SpeedButton48Click()
{
    sidePanel->show();
    pageArea->textblend = false;
    // Pastes only if pfromfile reports success; the cursor is put back either way.
    if (pageArea->pfromfile())
        pageArea->doapaste();
    normalCursor();
}

