// The main window's panes: which are shown, as kept in "bin/tools.cfg".
#include "app/pbook1.h"

#include <QFrame>
#include <QScrollArea>

#include "animation/animcap1.h"
#include "app/windows.h"
#include "paint/form3.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/letrun.h"

// One line a pane, "true" to show it. A shorter file sets only the panes it
// has lines for.
void TPbook1::do_toolpalettes()
{
    platform::LineListBox* buffer = AnimCap1->ListBox2;
    buffer->clear();
    const QString file = platform::programFolder() + QStringLiteral("bin/tools.cfg");
    if (buffer->loadFromFile(file)) {
        QWidget* const panes[] = {Form3,     Panel3,  paneltools, panelcolor,
                                  CoolBar1, paneltext, nullptr,   ScrollBox1};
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
