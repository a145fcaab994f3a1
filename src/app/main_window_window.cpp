// The Window menu's commands and the 640 x 480 button: rolling the main
// window up and down, the stay-on-top windows, a small standard size.
#include "app/main_window.h"

#include "app/framecentre.h"
#include "app/rollheight.h"
#include "platform/screenplace.h"
#include "platform/stayontop.h"
#include "platform/ui/letrun.h"

// Heights here are the window's outer heights, title bar included, so a
// rolled-down window really ends 40 pixels above the screen's bottom.
void MainWindow::stepHeights(const QList<int>& heights)
{
    const int frameExtra = frameGeometry().height() - height();
    for (const int h : heights) {
        resize(width(), h - frameExtra);
        platform::ui::letRun();
    }
}

void MainWindow::rollUp()
{
    const QList<int> heights = rollUpHeights(frameGeometry().height());
    if (heights.isEmpty())
        return;
    frameCentre->setRolledUp(true);
    stepHeights(heights);
}

// Rolled down, the window is never again smaller than its controls need.
void MainWindow::rollDown()
{
    stepHeights(rollDownHeights(frameGeometry().height(), frameGeometry().top(), platform::screenSize().height()));
    frameCentre->setRolledUp(false);
}

void MainWindow::noneStayOnTop()
{
    platform::normaliseStayOnTop();
}

void MainWindow::sizeTo640x480()
{
    const QSize screen = platform::screenSize();
    resize(640, height());
    if (frameGeometry().right() + 1 > screen.width())
        move(2, frameGeometry().top());
    resize(width(), 480);
    if (frameGeometry().bottom() + 1 > screen.height())
        move(frameGeometry().left(), 2);
}
