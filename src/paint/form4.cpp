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
    clip::restore(page, main->Image2->bitmap());
    fadeClipIntoPage(page, main->clipPagePos(), main->clpmap1->bitmap(), main->pasteintensity);
    main->pagemodified = true;
    main->ptbox1->update();
}
