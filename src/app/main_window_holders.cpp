// The frame's side of the clipboard holders: the holders panel over the page,
// the hold-paste holder on the paste panel's page "3", and the tool bar button
// and menu item that bring the panel up.
#include "app/main_window.h"

#include <QAction>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "paint/clipboard_holders.h"
#include "paint/hold_paste_panel.h"
#include "paint/page_area.h"
#include "paint/paste_panel.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"

void MainWindow::buildHoldPaste()
{
    auto* inside = new QVBoxLayout(holdPastePage);
    inside->setContentsMargins(0, 0, 0, 0);
    holdPastePanel = new HoldPastePanel(*pageArea_, [this] { return pageArea_->clipView()->bitmap(); },
                                        windows_.clipboardUnavailableDialog, holdPastePage);
    inside->addWidget(holdPastePanel);
}

void MainWindow::buildHolderPanel()
{
    // The panel is the Paint tab's: it goes and comes back with the tab.
    clipboardHolders = new ClipboardHolders(windows_.imageBrowser, paintPage);
    connect(clipboardHolders, &ClipboardHolders::done, this, [this] {
        // One pixel more and back again makes the window lay itself out anew.
        QList<int> sizes = pageTextSplitter->sizes();
        QList<int> taller = sizes;
        taller[1] += 1;
        taller[0] = std::max(0, taller[0] - 1);
        pageTextSplitter->setSizes(taller);
        platform::ui::letRun();
        pageTextSplitter->setSizes(sizes);
        platform::ui::letRun();
    });
}

void MainWindow::connectHolderCommands()
{
    connect(holdersButton, &QToolButton::clicked, this, &MainWindow::showHolderPanel);
    connect(extraClipboardHoldersAction, &QAction::triggered, this, &MainWindow::showHolderPanel);
}

void MainWindow::showHolderPanel()
{
    sidePanel->show();
    tabs->setCurrentWidget(paintPage);
    // It lies over the page and its text area, never over the tool pane or the
    // side bar with Undo and Redo, whatever the window's size.
    clipboardHolders->showOver(QRect(pageTextSplitter->mapTo(paintPage, QPoint(0, 0)), pageTextSplitter->size()));
}

void MainWindow::showHoldPastePage()
{
    pastePanel->showPage(3);
    showColorPanel();
    holdPastePage->show();
    extraClipboardHoldersAction->setChecked(true);
}
