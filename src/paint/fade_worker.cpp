#include "paint/fade_worker.h"

#include "app/main_window.h"
#include "app/windows.h"
#include "paint/clip/clipcompose.h"
#include "paint/fadedpaste.h"
#include "platform/imagecontrol.h"

FadeWorker::FadeWorker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fadeWorker"));
    setWindowTitle(QStringLiteral(""));
    resize(200, 150);
}

void FadeWorker::pasteFaded()
{
    MainWindow* main = mainWindow;
    QImage& page = imagePage->pageView()->bitmap();
    clip::restore(page, imagePage->undoCopy());
    const QPoint at = main->clipPagePos();
    fadeClipAt(at.x(), at.y(), main->pasteintensity, main->clpmap1->bitmap());
}

void FadeWorker::fadeClipAt(int X, int Y, int Intensity, const QImage& Clip)
{
    MainWindow* main = mainWindow;
    fadeClipIntoPage(imagePage->pageView()->bitmap(), QPoint(X, Y), Clip, Intensity);
    imagePage->setModified(true);
    imagePage->pageView()->update();
}
