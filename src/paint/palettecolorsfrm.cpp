/*
 * Names, titles and sizes a plain widget, without adding any controls to it.
 */
#include "paint/palettecolorsfrm.h"

TPaletteColorsfrm::TPaletteColorsfrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaletteColorsfrm"));
    setWindowTitle(QStringLiteral("Selected Colors"));
    resize(360, 300);
}
