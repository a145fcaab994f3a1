// Handing the page over to the frame creator.
#include "app/main_window.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "animation/framename.h"
#include "animation/frame_creator.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"

void MainWindow::createAnimation()
{
    windows_.frameCreator->setPicture(pageArea_->pageView()->bitmap().copy());
    const QString name = windowTitle();
    if (platform::isLocalFile(name)) {
        const FramePath split = splitFramePath(name);
        windows_.frameCreator->setFrameSeries(split.folder, split.series);
    }
    windows_.frameCreator->show();
}

// The frame creator reads the folder and series name from the hand-over
// label itself when it is shown.
void MainWindow::openAnimationCreation()
{
    windows_.frameCreator->setPicture(pageArea_->pageView()->bitmap().copy());
    windows_.frameCreator->setHandedPath(windowTitle());
    windows_.frameCreator->show();
}
