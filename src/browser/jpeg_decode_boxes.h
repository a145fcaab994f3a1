// The image browser's hidden boxes of the options a loaded JPEG is drawn with
// (all but the scale, which the tool bar shows). The boxes belong to the
// window, as hidden controls do there; this object keeps and reads them.
#pragma once

#include <QObject>

#include "platform/codecs/jpegcodec.h"

class QCheckBox;
class QComboBox;
class QWidget;

class JpegDecodeBoxes : public QObject {
    Q_OBJECT
public:
    explicit JpegDecodeBoxes(QWidget* window);

    // The boxes' options with the decode scale index given.
    platform::JpegDecodeOptions options(int scale) const;
    // The options apply only to a JPEG; "Progressive JPEG" only to a progressive one.
    void enableFor(bool jpeg, bool progressive);
    void setColorSpace(int index); // 0 RGB, 1 greyscale

signals:
    void changed(); // the user chose another option

private:
    QComboBox* pixelFormatBox = nullptr;
    QComboBox* colorSpaceBox = nullptr;
    QComboBox* performanceBox = nullptr;
    QCheckBox* progressiveDisplayBox = nullptr;
    QCheckBox* incrementalDisplayBox = nullptr;
};
