#include "paint/fade_worker.h"

#include "app/main_frame.h"
#include "app/image_page.h"
#include "app/windows.h"
#include "model/page.h"
#include "paint/clip/clipcompose.h"
#include "paint/fadedpaste.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"

FadeWorker::FadeWorker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fadeWorker"));
    setWindowTitle(QStringLiteral(""));
    resize(200, 150);
}

void FadeWorker::pasteFaded()
{
    QImage& page = imagePage->pageView()->bitmap();
    clip::restore(page, imagePage->undoCopy());
    const QPoint at = pageArea->clipPagePos();
    fadeClipAt(at.x(), at.y(), pageArea->pasteIntensity, pageArea->clipView()->bitmap());
}

void FadeWorker::fadeClipAt(int X, int Y, int Intensity, const QImage& Clip)
{
    fadeClipIntoPage(imagePage->pageView()->bitmap(), QPoint(X, Y), Clip, Intensity);
    imagePage->page().clipComposed();
}
