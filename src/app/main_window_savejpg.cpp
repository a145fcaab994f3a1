/*
 * Writes the picture in ptbox1 as a progressive JPEG at the quality slider's current value.
 */
#include "app/main_window.h"

#include <QSlider>

#include "app/jpegsaving.h"
#include "app/jpeg_quality_dialog.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"

bool MainWindow::saveJPG(const QString& FileName)
{
    return writeProgressiveJpeg(this, ptbox1->bitmap(), FileName, jpegQualityDialog->qualitySlider->value());
}
