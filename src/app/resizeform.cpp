/*
 * Builds an empty dialog titled Resize, giving it its size before centring it on the screen.
 */
#include "app/resizeform.h"

#include "platform/screenplace.h"

TResizeForm::TResizeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ResizeForm"));
    setWindowTitle(QStringLiteral("Resize"));
    resize(320, 220);
    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}
