// The page file commands on the menu and the page toolbar.
#include "app/page_size_panel.h"
#include "app/main_window.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

#include "paint/page_area.h"
#include "platform/ui/letrun.h"
#include "text/text_tab.h"

// Ties the page commands of the main menu and the page toolbar to the methods that carry them out.
// Menu items are found by object name under mainMenu, so the menu must be filled before this runs,
// and the buttons must exist because they are the signal senders. Some buttons do more than their
// menu twin, such as showing the side panel first.
void MainWindow::connectPageCommands()
{
    // Each name has to match a QAction's object name exactly: for a miss findChild gives null, and
    // connect then only warns and leaves the item dead.
    const struct {
        const char* item;
        void (MainWindow::*command)();
    } items[] = {
        {"NewImagePage1", &MainWindow::newPageOfAskedSize},
        {"BrowseImages1", &MainWindow::browseImages},
        {"SaveImage1", &MainWindow::saveImage},
        {"PasteAsNewPage1", &MainWindow::pasteAsNewPage},
        {"ResizeImage1", &MainWindow::resizeImage},
        {"ResizeCanvas1", &MainWindow::resizeCanvas},
        {"FlipVertical1", &MainWindow::flipVertical},
        {"MirrorHorizontal1", &MainWindow::mirrorHorizontal},
        {"Rotate90Degrees1", &MainWindow::rotate90Degrees},
    };
    for (const auto& i : items)
        connect(mainMenu->findChild<QAction*>(QLatin1String(i.item)), &QAction::triggered, this, i.command);
    connect(mainMenu->findChild<QAction*>(QStringLiteral("OpenImageFile1")), &QAction::triggered, this,
            [this] { openPictureWithDialog(); });
    connect(mainMenu->findChild<QAction*>(QStringLiteral("SaveImageAs1")), &QAction::triggered, this,
            [this] {
                platform::ui::letRun();
                // One Save As item serves two kinds of document: the text when the Text tab is in
                // front, the page with any other tab.
                if (tabs->currentWidget() == textPage)
                    textTab->saveHtmlAs(QStringLiteral("TEMP.RTF"));
                else
                    pageArea_->saveAs();
            });

    connect(newPageButton, &QToolButton::clicked, this, [this] {
        sidePanel->show();
        newPageOfAskedSize();
        // A refit puts the short form in the size panel, so the long form is asked for after the
        // command, not before it.
        pageSizePanel->showLong();
    });
    connect(openImageButton, &QToolButton::clicked, this, [this] { openPictureWithDialog(); });
    connect(saveBitmapButton, &QToolButton::clicked, this, &MainWindow::saveImage);
    // Unlike the menu's Save As, the button saves the page whichever tab is in front.
    connect(saveAsButton, &QToolButton::clicked, this, [this] { pageArea_->saveAs(); });
    connect(clipboardToPageButton, &QToolButton::clicked, this, &MainWindow::pasteAsNewPage);
    connect(imageBrowserButton, &QToolButton::clicked, this, &MainWindow::browseImages);
    connect(resizeImageButton, &QToolButton::clicked, this, [this] {
        sidePanel->show();
        tabs->setCurrentWidget(paintPage);
        resizeImage();
    });
}
