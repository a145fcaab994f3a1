// Handing the page over to the frame creator.
#include "app/main_window.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "animation/framename.h"
#include "animation/frame_creator.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"

void MainWindow::SpeedButton41Click()
{
    frameCreator->Image1->setBitmap(ptbox1->bitmap().copy());
    const QString name = windowTitle();
    if (QFileInfo(name).isFile()) {
        const FramePath split = splitFramePath(name);
        frameCreator->targetdir->setText(split.folder);
        frameCreator->Edit3->setText(split.series);
    }
    frameCreator->show();
}

// The frame creator reads the folder and series name from the hand-over
// label itself when it is shown.
void MainWindow::AnimationCreation1Click()
{
    frameCreator->Image1->setBitmap(ptbox1->bitmap().copy());
    frameCreator->Label6->setText(windowTitle());
    frameCreator->show();
}
