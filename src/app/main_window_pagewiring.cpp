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
        connect(MainMenu1->findChild<QAction*>(QLatin1String(i.item)), &QAction::triggered, this, i.command);
    connect(MainMenu1->findChild<QAction*>(QStringLiteral("OpenImageFile1")), &QAction::triggered, this,
            [this] { opdlg(); });
    connect(MainMenu1->findChild<QAction*>(QStringLiteral("SaveImageAs1")), &QAction::triggered, this,
            [this] {
                platform::ui::letRun();
                if (PageControl1->currentWidget() == TabSheet4)
                    textTab->saveHtmlAs(QStringLiteral("TEMP.RTF"));
                else
                    domysave();
            });

    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        CoolBar1->show();
        opeImNew();
        showPageSize();
    });
    connect(SpeedButton26, &QToolButton::clicked, this, [this] { opdlg(); });
    connect(SpeedButton42, &QToolButton::clicked, this, &MainWindow::SaveImage1Click);
    connect(SpeedButton43, &QToolButton::clicked, this, [this] { domysave(); });
    connect(SpeedButton44, &QToolButton::clicked, this, &MainWindow::PasteAsNewPage1Click);
    connect(SpeedButton55, &QToolButton::clicked, this, &MainWindow::opeImfile);
    connect(SpeedButton54, &QToolButton::clicked, this, [this] {
        CoolBar1->show();
        PageControl1->setCurrentWidget(TabSheet1);
        ResizeImage1Click();
    });
}
