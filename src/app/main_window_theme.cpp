// The desktop theme chosen in the Preferences window, applied while the
// program runs.
#include "app/main_window.h"

#include <QApplication>
#include <QFrame>

#include "app/preferences_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"

void MainWindow::applyDesktopTheme()
{
    if (preferencesWindow->settings().desktop != PreferencesWindow::ThemeStandard) {
        applyColourTheme();
        return;
    }
    toolBarBanner->clear();
    imageBrowser->bannerImage->clear();
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (QFrame* panel : {imageBrowser->slideShowPanel, imageBrowser->slideDelayPanel}) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, buttonFace);
        panel->setPalette(p);
        panel->setAutoFillBackground(true);
    }
    toolBarBanner->repaint();
    imageBrowser->bannerImage->repaint();
}
