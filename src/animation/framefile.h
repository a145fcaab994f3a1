// Reading one frame of a play list: whatever picture the path names, as a
// 32-bit bitmap (a GIF gives its first frame on white).
#pragma once

#include <QImage>
#include <QString>

struct LoadedFrame {
    QImage bitmap;  // null when the picture could not be read
    QString error;  // why not
    bool ok() const { return !bitmap.isNull(); }
};

LoadedFrame loadFrame(const QString& path);
