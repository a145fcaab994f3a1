// How the in-between frame maker puts one frame on disk: the one place a
// frame file is written, so the way of writing can change without touching
// the frame loop.
#pragma once

#include <QImage>
#include <QString>

namespace inbetween {

// Writes frame as a bitmap file at path through a temporary file and a
// rename; false when the file could not be written (the old file, if any,
// is then as it was).
bool writeFrame(const QImage& frame, const QString& path);

} // namespace inbetween
