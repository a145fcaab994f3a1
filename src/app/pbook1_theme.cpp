// The desktop theme chosen in the Preferences window, applied while the
// program runs.
#include "app/pbook1.h"

#include <QApplication>
#include <QFrame>

#include "app/preference.h"
#include "app/windows.h"
#include "browser/picform1.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"

// Switches themes after the start. The themes with a banner are left to applyColourTheme, which
// returns without touching the banners for Standard; that case is therefore undone here, by
// clearing both banners and giving the panels the button colour again.
void TPbook1::applyDesktopTheme()
{
    if (preference->RadioGroup2->itemIndex() != Tpreference::ThemeStandard) {
        applyColourTheme();
        return;
    }
    Image14->clear();
    picform1->Image2->clear();
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (QFrame* panel : {picform1->Panel4, picform1->Panel5}) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, buttonFace);
        panel->setPalette(p);
        panel->setAutoFillBackground(true);
    }
    Image14->repaint();
    picform1->Image2->repaint();
}
