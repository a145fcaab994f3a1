// The one way the windows write a picture as a JPEG: progressive, at the
// quality given, with the hourglass showing; a failure is shown to the user.
#pragma once

#include <QString>

class QImage;
class QWidget;

// True when the file was written; on a failure the platform's error text is
// shown and any existing file is left as it was.
bool writeProgressiveJpeg(QWidget* parent, const QImage& picture, const QString& fileName,
                          int quality);
