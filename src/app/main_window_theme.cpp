// The desktop theme chosen in the Preferences window, applied while the
// program runs.
#include "app/main_window.h"

#include <QApplication>
#include <QFrame>

#include "browser/image_browser.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"

void MainWindow::applyDesktopTheme()
{
    if (settings_.preferences.desktop != PreferenceSettings::ThemeStandard) {
        applyColourTheme();
        return;
    }
    toolBarBanner->clear();
    windows_.imageBrowser->clearBanner();
    windows_.imageBrowser->setSlidePanelColour(QApplication::palette().color(QPalette::Button));
    toolBarBanner->repaint();
}
