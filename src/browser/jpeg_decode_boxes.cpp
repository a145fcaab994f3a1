/*
 * Keeps the JPEG decode choices in hidden combo and check boxes, and turns the three combo indexes
 * plus a given scale into decoder options. A user's choice in a box emits changed, after which a
 * listener can call options() for the new set. Both this object and the boxes are children of the
 * window, so Qt deletes them with it.
 */
#include "browser/jpeg_decode_boxes.h"

#include <QCheckBox>
#include <QComboBox>

#include "browser/jpegpicture.h"

namespace {

QComboBox* hiddenCombo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setCurrentIndex(0);
    box->hide();
    return box;
}

QCheckBox* hiddenCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->hide();
    return box;
}

} // namespace

JpegDecodeBoxes::JpegDecodeBoxes(QWidget* window) : QObject(window)
{
    // Item order matters: jpegDecodeOptions tests for index 1, so the second items must stay 256
    // Colors, Grayscale and Speed.
    pixelFormatBox = hiddenCombo(window, "pixelFormatBox", {"True Color", "256 Colors"});
    colorSpaceBox = hiddenCombo(window, "colorSpaceBox", {"RGB", "Grayscale"});
    performanceBox = hiddenCombo(window, "performanceBox", {"Quality", "Speed"});
    progressiveDisplayBox = hiddenCheck(window, "progressiveDisplayBox", QStringLiteral("Progressive JPEG"));
    incrementalDisplayBox = hiddenCheck(window, "incrementalDisplayBox", QStringLiteral("Incremental Display"));
    // activated is not sent by setCurrentIndex, so setColorSpace does not emit changed.
    for (QComboBox* box : {pixelFormatBox, colorSpaceBox, performanceBox})
        connect(box, &QComboBox::activated, this, &JpegDecodeBoxes::changed);
    for (QCheckBox* box : {progressiveDisplayBox, incrementalDisplayBox})
        connect(box, &QCheckBox::clicked, this, &JpegDecodeBoxes::changed);
}

platform::JpegDecodeOptions JpegDecodeBoxes::options(int scale) const
{
    return jpegDecodeOptions(pixelFormatBox->currentIndex(), scale, colorSpaceBox->currentIndex(),
                             performanceBox->currentIndex());
}

void JpegDecodeBoxes::enableFor(bool jpeg, bool progressive)
{
    pixelFormatBox->setEnabled(jpeg);
    colorSpaceBox->setEnabled(jpeg);
    performanceBox->setEnabled(jpeg);
    progressiveDisplayBox->setEnabled(progressive);
}

void JpegDecodeBoxes::setColorSpace(int index)
{
    colorSpaceBox->setCurrentIndex(index);
}
