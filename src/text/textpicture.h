// Lines of plain text drawn as a picture for pasting onto the page: each line
// whole at x = 5, the first at y = 2, on white, 10 pixels wider than the
// widest line and 6 higher than the lines together.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

constexpr int kMaxTextPictureSide = 16384;

struct TextPicture {
    QImage bitmap;       // null when there were no lines or it would be too large
    bool tooLarge = false;
    QSize size;          // what the lines need, also when tooLarge
};

TextPicture textLinesPicture(const QStringList& lines, const QFont& font, const QColor& colour);
