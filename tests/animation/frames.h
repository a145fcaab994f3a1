// Small frame files for the animation tests: each frame a flat colour with a
// band of its own number, so a copy tells which frame it came from.
#pragma once

#include <QColor>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gif_lib.h>

#include "platform/codecs/bmpcodec.h"

namespace frames {

inline QImage frameImage(int number, int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((number * 37) % 360, 200, 220));
    for (int x = 0; x < std::min(width, number + 1); ++x)
        image.setPixel(x, 0, qRgb(0, 0, 0));
    return image;
}

// Writes count frames "<series>000.bmp"... into folder; the paths in order.
inline QStringList writeFrames(const QString& folder, const QString& series, int count, int width = 40,
                               int height = 30)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/%2%3.bmp").arg(folder, series).arg(i, 3, 10, QLatin1Char('0'));
        platform::writeBmp(frameImage(i, width, height), path);
        paths << path;
    }
    return paths;
}

// What a GIF file holds, as giflib reads it.
struct GifFacts {
    bool read = false;
    int images = 0;
    QList<int> delays;  // hundredths, per image
    int loopCount = -1; // -1: no looping extension on the first image
    QList<QSize> sizes;
};

inline GifFacts readGifFacts(const QString& path)
{
    GifFacts facts;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif)
        return facts;
    if (DGifSlurp(gif) == GIF_OK) {
        facts.read = true;
        facts.images = gif->ImageCount;
        for (int i = 0; i < gif->ImageCount; ++i) {
            GraphicsControlBlock gcb;
            facts.delays << (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK ? gcb.DelayTime : -1);
            facts.sizes << QSize(gif->SavedImages[i].ImageDesc.Width, gif->SavedImages[i].ImageDesc.Height);
        }
        if (gif->ImageCount > 0) {
            const SavedImage& first = gif->SavedImages[0];
            for (int b = 0; b + 1 < first.ExtensionBlockCount; ++b) {
                const ExtensionBlock& app = first.ExtensionBlocks[b];
                const ExtensionBlock& data = first.ExtensionBlocks[b + 1];
                if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11
                    && memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 && data.Bytes[0] == 1)
                    facts.loopCount = data.Bytes[1] | (data.Bytes[2] << 8);
            }
        }
    }
    DGifCloseFile(gif, &error);
    return facts;
}

} // namespace frames
