// Handing the page over to the frame creator.
#include "app/pbook1.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "animation/framename.h"
#include "animation/toolfrm.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"

void TPbook1::SpeedButton41Click()
{
    Toolfrm->Image1->setBitmap(ptbox1->bitmap().copy());
    const QString name = windowTitle();
    if (QFileInfo(name).isFile()) {
        const FramePath split = splitFramePath(name);
        Toolfrm->targetdir->setText(split.folder);
        Toolfrm->Edit3->setText(split.series);
    }
    Toolfrm->show();
}

// The frame creator reads the folder and series name from the hand-over
// label itself when it is shown.
void TPbook1::AnimationCreation1Click()
{
    Toolfrm->Image1->setBitmap(ptbox1->bitmap().copy());
    Toolfrm->Label6->setText(windowTitle());
    Toolfrm->show();
}
