// Writing a picture under a Save As name, as the page and the scrambler's
// save window both do.
#pragma once

#include <QImage>
#include <QString>

#include "app/pagesavename.h"

class JpegQualityDialog;
class QWidget;

// True when nothing is stored under name or the user agrees to replace it.
bool overwriteConfirmed(QWidget* parent, const QString& name);

// Writes picture as target names it: a bitmap, a JPEG after the quality is
// asked, or a one-frame GIF. False when nothing was written (cancelled, or the
// reason has been shown).
bool writeSaveAsTarget(JpegQualityDialog& quality, QWidget* parent, const SaveAsTarget& target, const QImage& picture);
