// Long GIF animations made quickly, for the tests and the benchmarks: a few
// distinct frame pictures are LZW-encoded once by giflib and the file repeats
// them, so a 300-frame 1280 x 720 file takes a fraction of a second to make.
#pragma once

#include <QByteArray>
#include <QRgb>

#include <gif_lib.h>

namespace codectest {

constexpr int kAnimationPictures = 5;

// The colour of entry i of the animation's global table.
inline QRgb animationColour(int i)
{
    return qRgb(i, 255 - i, (i * 37) & 0xFF);
}

// The colour index at (x, y) of frame `frame`: blocks that move from frame to frame.
inline int animationIndex(int frame, int x, int y)
{
    const int picture = frame % kAnimationPictures;
    return ((x + 7 * picture) / 16 + (y / 16) * 3 + picture * 11) & 0xFF;
}

namespace detail {

inline int appendToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

inline void appendLe16(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

// One frame's picture data as a GIF holds it: code size, sub-blocks, terminator.
inline QByteArray encodedPicture(int width, int height, int frame, ColorMapObject* table)
{
    QByteArray file;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, appendToBytes, &error);
    EGifPutScreenDesc(gif, width, height, 8, 0, table);
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    const qsizetype dataStart = file.size() - 1; // the descriptor ends with the code size
    QByteArray row(width, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[x] = char(animationIndex(frame, x, y));
        EGifPutLine(gif, reinterpret_cast<GifPixelType*>(row.data()), width);
    }
    EGifCloseFile(gif, &error);
    return file.mid(dataStart, file.size() - dataStart - 1); // without the trailer
}

} // namespace detail

// A GIF89a of `frames` whole-screen frames with a global table, 40 ms each,
// looping for ever.
inline QByteArray screenAnimation(int width, int height, int frames)
{
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {GifByteType(qRed(animationColour(i))), GifByteType(qGreen(animationColour(i))),
                      GifByteType(qBlue(animationColour(i)))};
    ColorMapObject* table = GifMakeMapObject(256, colours);
    QByteArray pictures[kAnimationPictures];
    for (int p = 0; p < kAnimationPictures; ++p)
        pictures[p] = detail::encodedPicture(width, height, p, table);
    GifFreeMapObject(table);

    QByteArray gif("GIF89a");
    detail::appendLe16(gif, width);
    detail::appendLe16(gif, height);
    gif.append("\xF7\x00\x00", 3);
    for (int i = 0; i < 256; ++i)
        gif.append(char(qRed(animationColour(i)))).append(char(qGreen(animationColour(i))))
            .append(char(qBlue(animationColour(i))));
    gif.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    for (int f = 0; f < frames; ++f) {
        gif.append(QByteArray("\x21\xF9\x04\x00\x04\x00\x00\x00", 8));
        gif.append(',');
        detail::appendLe16(gif, 0);
        detail::appendLe16(gif, 0);
        detail::appendLe16(gif, width);
        detail::appendLe16(gif, height);
        gif.append('\0');
        gif.append(pictures[f % kAnimationPictures]);
    }
    gif.append(';');
    return gif;
}

} // namespace codectest
