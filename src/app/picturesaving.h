// The JPEG and GIF saves the windows offer the user. Each is handed the
// picture it writes and keeps its own reference to it, so nothing that runs
// while the quality is asked (a slide show's timer, a window refilling a
// view) can change what goes into the file.
#pragma once

#include <QImage>
#include <QString>

class JpegQualityDialog;
class QWidget;

// Asks the JPEG quality first; false when the user cancelled (nothing is
// written) or the write failed (the reason has been shown).
bool saveJpegAskingQuality(JpegQualityDialog& quality, QWidget* parent, QImage picture, const QString& fileName);
// A one-frame GIF; false when it could not be written (the reason has been shown).
bool saveOneFrameGif(QWidget* parent, const QImage& picture, const QString& fileName);
