/*
 * Lays the floating clip faded onto the main window's page: pastetransparent passes place,
 * intensity and clip to dosoften2, which blends, marks the page modified and repaints.
 */
#include "paint/form4.h"

#include "app/pbook1.h"
#include "app/windows.h"
#include "paint/clip/clipcompose.h"
#include "paint/fadedpaste.h"
#include "platform/imagecontrol.h"

TForm4::TForm4(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(""));
    resize(200, 150);
}

void TForm4::pastetransparent()
{
    TPbook1* main = Pbook1;
    QImage& page = main->ptbox1->bitmap();
    // Without going back to the snapshot, a second paste would fade on top of the first.
    clip::restore(page, main->Image2->bitmap());
    const QPoint at = main->clipPagePos();
    dosoften2(at.x(), at.y(), main->pasteintensity, main->clpmap1->bitmap());
}

void TForm4::dosoften2(int X, int Y, int Intensity, const QImage& Clip)
{
    TPbook1* main = Pbook1;
    fadeClipIntoPage(main->ptbox1->bitmap(), QPoint(X, Y), Clip, Intensity);
    main->pagemodified = true;
    main->ptbox1->update();
}
