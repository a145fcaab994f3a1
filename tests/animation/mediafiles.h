// Small media files for the media player tests, written as the common tools
// write them: a PCM sound in a WAV file and a movie in an AVI file, whose
// frames are JPEG pictures (MJPEG) or data under a codec tag no decoder knows.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QtEndian>
#include <cmath>

#include "platform/codecs/jpegcodec.h"

namespace mediafiles {

inline void put32(QByteArray& bytes, quint32 value)
{
    char c[4];
    qToLittleEndian(value, c);
    bytes.append(c, 4);
}

inline void put16(QByteArray& bytes, quint16 value)
{
    char c[2];
    qToLittleEndian(value, c);
    bytes.append(c, 2);
}

inline QByteArray chunk(const char* id, const QByteArray& data)
{
    QByteArray bytes(id, 4);
    put32(bytes, quint32(data.size()));
    bytes += data;
    if (data.size() % 2)
        bytes.append('\0');
    return bytes;
}

inline QByteArray list(const char* type, const QByteArray& body)
{
    return chunk("LIST", QByteArray(type, 4) + body);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A 440 Hz tone, 16-bit mono.
inline bool writeWav(const QString& path, int milliseconds, int rate = 8000)
{
    QByteArray format;
    put16(format, 1); // PCM
    put16(format, 1); // mono
    put32(format, rate);
    put32(format, rate * 2);
    put16(format, 2);
    put16(format, 16);
    QByteArray samples;
    const int count = rate * milliseconds / 1000;
    for (int i = 0; i < count; ++i)
        put16(samples, quint16(qint16(3000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return writeFile(path, chunk("RIFF", QByteArray("WAVE") + chunk("fmt ", format) + chunk("data", samples)));
}

// One video stream of the given frames under the codec tag fourcc.
inline bool writeAvi(const QString& path, const char* fourcc, const QList<QByteArray>& frames, int width,
                     int height, int framesPerSecond)
{
    QByteArray mainHeader;
    for (quint32 v : {quint32(1000000 / framesPerSecond), 0u, 0u, 0x10u /* has index */, quint32(frames.size()),
                      0u, 1u /* streams */, 0u, quint32(width), quint32(height), 0u, 0u, 0u, 0u})
        put32(mainHeader, v);

    QByteArray streamHeader("vids");
    streamHeader.append(fourcc, 4);
    put32(streamHeader, 0); // flags
    put16(streamHeader, 0); // priority
    put16(streamHeader, 0); // language
    for (quint32 v : {0u, 1u /* scale */, quint32(framesPerSecond) /* rate */, 0u, quint32(frames.size()), 0u,
                      0xFFFFFFFFu, 0u})
        put32(streamHeader, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(width), quint16(height)})
        put16(streamHeader, v);

    QByteArray format; // BITMAPINFOHEADER
    put32(format, 40);
    put32(format, width);
    put32(format, height);
    put16(format, 1);
    put16(format, 24);
    format.append(fourcc, 4);
    for (quint32 v : {quint32(width * height * 3), 0u, 0u, 0u, 0u})
        put32(format, v);

    const QByteArray headers = list("hdrl", chunk("avih", mainHeader)
                                                + list("strl", chunk("strh", streamHeader) + chunk("strf", format)));
    QByteArray movie("movi");
    QByteArray index;
    for (const QByteArray& frame : frames) {
        index += "00dc";
        put32(index, 0x10); // key frame
        put32(index, quint32(movie.size()));
        put32(index, quint32(frame.size()));
        movie += chunk("00dc", frame);
    }
    return writeFile(path, chunk("RIFF", QByteArray("AVI ") + headers + chunk("LIST", movie) + chunk("idx1", index)));
}

// Frames of flat colours, each a JPEG from our writer.
inline QList<QByteArray> jpegFrames(int count, int width, int height)
{
    QList<QByteArray> frames;
    for (int i = 0; i < count; ++i) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 36) % 360, 200, 220));
        frames << platform::encodeJpeg(image, 85, false);
    }
    return frames;
}

} // namespace mediafiles
