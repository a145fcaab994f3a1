// The main window's panes: which are shown, as kept in "bin/tools.cfg".
#include "app/main_window.h"

#include <QFrame>
#include <QScrollArea>

#include "animation/animation_manager.h"
#include "paint/color_bar.h"
#include "paint/page_area.h"
#include "paint/tools_window.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/letrun.h"

// One line a pane, "true" to show it. A shorter file sets only the panes it
// has lines for.
void MainWindow::loadConfiguration()
{
    platform::LineListBox* buffer = windows_.animationManager->sharedLineBuffer();
    buffer->clear();
    const QString file = platform::programFolder() + QStringLiteral("bin/tools.cfg");
    if (buffer->loadFromFile(file)) {
        QWidget* const panes[] = {windows_.toolsWindow, pageToolBar, innerToolBar, colorBar,
                                  sidePanel,            textPanel,   nullptr,      pageArea_};
        const QStringList lines = buffer->lines();
        for (int i = 0; i < std::min<int>(lines.size(), std::size(panes)); ++i) {
            const bool on = platform::textBool(lines[i]);
            if (panes[i])
                panes[i]->setVisible(on);
            else if (!on) // the text area starts shown; "false" hides it
                toggleTextArea();
        }
        platform::ui::letRun();
    }
    buffer->clear();
}
