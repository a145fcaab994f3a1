// The clipboard's picture for the clip commands that read it again (mirror,
// rotation): on anything but a readable picture the user is told the
// clipboard's format is not supported. Also the clipboard notice the paste
// commands show when the clipboard has no picture for them or refused one.
#pragma once

#include <QImage>

class ClipboardUnavailableDialog;
class QWidget;

bool clipboardPictureOrError(QWidget* parent, QImage& picture);

void clipboardEmptyNotice(ClipboardUnavailableDialog& dialog);
