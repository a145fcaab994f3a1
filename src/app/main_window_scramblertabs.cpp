// The Scramble and Workgroup tabs in the frame, and the tool bar's scrambled
// save and open.
#include "app/main_window.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "paint/page_area.h"
#include "platform/ui/named.h"
#include "scrambler/scramble_tab.h"
#include "scrambler/workgroup_tab.h"

using platform::ui::named;

// Fills the Scramble and Workgroup pages and lets other code bring the Workgroup tab forward, with
// or without an address to visit. The tool bar's scrambled save and open go straight to the
// Scramble tab, so they are connected only once it has been made.
void MainWindow::addScramblerTabs()
{
    scrambleTab = named(
        new ScrambleTab(*pageArea_, windows_.scramblerWindow, windows_.saveScrambledDialog, windows_.openScrambledDialog, scramblePage),
        QStringLiteral("scrambleTab"));
    const WorkgroupReach workgroupReach{.imageScrambler = windows_.scramblerWindow,
                                        .openScrambled = windows_.openScrambledDialog,
                                        .preview = windows_.previewWindow,
                                        .browser = windows_.imageBrowser,
                                        .information = windows_.informationDialog};
    workgroupTab = named(new WorkgroupTab(*pageArea_, workgroupReach, workgroupPage), QStringLiteral("workgroupTab"));
    // The casts give both entries one type, without which the braced list could not be deduced.
    for (QWidget* part : {static_cast<QWidget*>(scrambleTab), static_cast<QWidget*>(workgroupTab)}) {
        // The parent is the tab page passed to the constructor above. The page must have no layout
        // yet, since Qt won't put a second one on a widget.
        auto* fill = new QVBoxLayout(part->parentWidget());
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(part);
    }
    connect(saveScrambledButton, &QToolButton::clicked, scrambleTab, &ScrambleTab::saveScrambledPage);
    connect(openScrambledButton, &QToolButton::clicked, scrambleTab, &ScrambleTab::openScrambledPicture);
}

void MainWindow::showWorkgroupTab()
{
    tabs->setCurrentWidget(workgroupPage);
}

void MainWindow::showInWorkgroupBrowser(const QString& address)
{
    // The address is handed over first, so the tab comes forward with the visit already asked for.
    workgroupTab->visit(address);
    showWorkgroupTab();
}
