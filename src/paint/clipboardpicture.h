// The clipboard's picture for the clip commands that read it again (mirror,
// rotation): on anything but a readable picture the user is told the
// clipboard's format is not supported.
#pragma once

#include <QImage>

class QWidget;

bool clipboardPictureOrError(QWidget* parent, QImage& picture);
