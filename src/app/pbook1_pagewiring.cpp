// The page file commands on the menu and the page toolbar.
#include "app/pbook1.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/ui/letrun.h"

// Ties menu items and toolbar buttons to their commands. Menu items are found by object name, so
// MainMenu1 has to be filled before this runs, and renaming an item there means changing its
// string here: a name that is not found leaves the command unconnected, with only a runtime
// warning from Qt.
void TPbook1::connectPageCommands()
{
    // For commands that take no arguments; the checked flag that triggered carries is dropped by
    // the connection.
    const struct {
        const char* item;
        void (TPbook1::*command)();
    } items[] = {
        {"NewImagePage1", &TPbook1::opeImNew},
        {"BrowseImages1", &TPbook1::opeImfile},
        {"SaveImage1", &TPbook1::SaveImage1Click},
        {"PasteAsNewPage1", &TPbook1::PasteAsNewPage1Click},
        {"ResizeImage1", &TPbook1::ResizeImage1Click},
        {"ResizeCanvas1", &TPbook1::ResizeCanvas1Click},
        {"FlipVertical1", &TPbook1::FlipVertical1Click},
        {"MirrorHorizontal1", &TPbook1::MirrorHorizontal1Click},
        {"Rotate90Degrees1", &TPbook1::Rotate90Degrees1Click},
    };
    for (const auto& i : items)
        connect(MainMenu1->findChild<QAction*>(QLatin1String(i.item)), &QAction::triggered, this, i.command);
    connect(MainMenu1->findChild<QAction*>(QStringLiteral("OpenImageFile1")), &QAction::triggered, this,
            [this] { opdlg(); });
    connect(MainMenu1->findChild<QAction*>(QStringLiteral("SaveImageAs1")), &QAction::triggered, this,
            [this] {
                // Pending events are handled before the current tab is read, since the tab decides
                // whether text or the page is saved.
                platform::ui::letRun();
                if (PageControl1->currentWidget() == TabSheet4)
                    dosavedit(QStringLiteral("TEMP.RTF"));
                else
                    domysave();
            });

    // The button does more than the menu item: it also brings up the toolbar and, once the new
    // page is made, refreshes the size display.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        CoolBar1->show();
        opeImNew();
        showPageSize();
    });
    connect(SpeedButton26, &QToolButton::clicked, this, [this] { opdlg(); });
    connect(SpeedButton42, &QToolButton::clicked, this, &TPbook1::SaveImage1Click);
    // Goes straight to the page save whichever tab is in front, where the menu item would save the
    // text on TabSheet4.
    connect(SpeedButton43, &QToolButton::clicked, this, [this] { domysave(); });
    connect(SpeedButton44, &QToolButton::clicked, this, &TPbook1::PasteAsNewPage1Click);
    connect(SpeedButton55, &QToolButton::clicked, this, &TPbook1::opeImfile);
    // The page tab comes to the front before the size is asked, so the user sees what is being
    // resized.
    connect(SpeedButton54, &QToolButton::clicked, this, [this] {
        CoolBar1->show();
        PageControl1->setCurrentWidget(TabSheet1);
        ResizeImage1Click();
    });
}
