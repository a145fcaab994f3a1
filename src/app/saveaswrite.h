// Writing a picture under a Save As name, as the page and the scrambler's
// save window both do.
#pragma once

#include <QImage>
#include <QString>

#include "app/pagesavename.h"

class QWidget;

// True when nothing is stored under name or the user agrees to replace it.
bool overwriteConfirmed(QWidget* parent, const QString& name);

// Writes target in its format: a bitmap straight from bitmap, a JPEG or GIF
// through the picture browser, which must already show the picture. False
// when nothing was written (the reason has been shown).
bool writeSaveAsTarget(QWidget* parent, const SaveAsTarget& target, const QImage& bitmap);
