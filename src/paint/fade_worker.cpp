/*
 * Puts the page back to its undo copy and then lays the floating clip over it faded, so pasting
 * again starts from the same pixels rather than fading further.
 */
#include "paint/fade_worker.h"

#include "model/page.h"
#include "paint/clip/clipcompose.h"
#include "paint/fadedpaste.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"

FadeWorker::FadeWorker(PageArea& page, QWidget* parent) : QWidget(parent), pageArea_(page)
{
    setObjectName(QStringLiteral("fadeWorker"));
    setWindowTitle(QStringLiteral(""));
    resize(200, 150);
}

void FadeWorker::pasteFaded()
{
    QImage& page = pageArea_.pageView()->bitmap();
    clip::restore(page, pageArea_.undoCopy());
    const QPoint at = pageArea_.clipPagePos();
    fadeClipAt(at.x(), at.y(), pageArea_.pasteIntensity, pageArea_.clipView()->bitmap());
}

void FadeWorker::fadeClipAt(int X, int Y, int Intensity, const QImage& Clip)
{
    fadeClipIntoPage(pageArea_.pageView()->bitmap(), QPoint(X, Y), Clip, Intensity);
    // The fade writes straight into the bitmap, so the page is told of it afterwards.
    pageArea_.page().clipComposed();
}
