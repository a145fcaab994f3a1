// Handing the page over to the frame creator.
#include "app/main_window.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "animation/framename.h"
#include "animation/frame_creator.h"
#include "app/windows.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"

void MainWindow::createAnimation()
{
    frameCreator->setPicture(pageArea->pageView()->bitmap().copy());
    const QString name = windowTitle();
    if (platform::isLocalFile(name)) {
        const FramePath split = splitFramePath(name);
        frameCreator->setFrameSeries(split.folder, split.series);
    }
    frameCreator->show();
}

// The frame creator reads the folder and series name from the hand-over
// label itself when it is shown.
void MainWindow::openAnimationCreation()
{
    frameCreator->setPicture(pageArea->pageView()->bitmap().copy());
    frameCreator->setHandedPath(windowTitle());
    frameCreator->show();
}
