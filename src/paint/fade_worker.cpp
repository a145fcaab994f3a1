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
    QImage& page = main->ptbox1->bitmap();
    clip::restore(page, main->Image2->bitmap());
    const QPoint at = main->clipPagePos();
    fadeClipAt(at.x(), at.y(), main->pasteintensity, main->clpmap1->bitmap());
}

void FadeWorker::fadeClipAt(int X, int Y, int Intensity, const QImage& Clip)
{
    MainWindow* main = mainWindow;
    fadeClipIntoPage(main->ptbox1->bitmap(), QPoint(X, Y), Clip, Intensity);
    main->pagemodified = true;
    main->ptbox1->update();
}
