// The page file commands on the menu and the page toolbar.
#include "app/main_window.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/ui/letrun.h"
#include "text/text_tab.h"

void MainWindow::connectPageCommands()
{
    const struct {
        const char* item;
        void (MainWindow::*command)();
    } items[] = {
        {"NewImagePage1", &MainWindow::opeImNew},
        {"BrowseImages1", &MainWindow::opeImfile},
        {"SaveImage1", &MainWindow::SaveImage1Click},
        {"PasteAsNewPage1", &MainWindow::PasteAsNewPage1Click},
        {"ResizeImage1", &MainWindow::ResizeImage1Click},
        {"ResizeCanvas1", &MainWindow::ResizeCanvas1Click},
        {"FlipVertical1", &MainWindow::FlipVertical1Click},
        {"MirrorHorizontal1", &MainWindow::MirrorHorizontal1Click},
        {"Rotate90Degrees1", &MainWindow::Rotate90Degrees1Click},
    };
    for (const auto& i : items)
        connect(mainMenu->findChild<QAction*>(QLatin1String(i.item)), &QAction::triggered, this, i.command);
    connect(mainMenu->findChild<QAction*>(QStringLiteral("OpenImageFile1")), &QAction::triggered, this,
            [this] { opdlg(); });
    connect(mainMenu->findChild<QAction*>(QStringLiteral("SaveImageAs1")), &QAction::triggered, this,
            [this] {
                platform::ui::letRun();
                if (tabs->currentWidget() == textPage)
                    textTab->saveHtmlAs(QStringLiteral("TEMP.RTF"));
                else
                    domysave();
            });

    connect(newPageButton, &QToolButton::clicked, this, [this] {
        sidePanel->show();
        opeImNew();
        showPageSize();
    });
    connect(openImageButton, &QToolButton::clicked, this, [this] { opdlg(); });
    connect(saveBitmapButton, &QToolButton::clicked, this, &MainWindow::SaveImage1Click);
    connect(saveAsButton, &QToolButton::clicked, this, [this] { domysave(); });
    connect(clipboardToPageButton, &QToolButton::clicked, this, &MainWindow::PasteAsNewPage1Click);
    connect(imageBrowserButton, &QToolButton::clicked, this, &MainWindow::opeImfile);
    connect(resizeImageButton, &QToolButton::clicked, this, [this] {
        sidePanel->show();
        tabs->setCurrentWidget(paintPage);
        ResizeImage1Click();
    });
}
