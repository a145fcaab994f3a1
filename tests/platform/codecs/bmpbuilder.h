// Assembles small bitmap files byte by byte, so each test shows the exact
// layout it feeds the reader.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <cstdint>

namespace codectest {

inline void appendLe(QByteArray& b, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// A 40-byte (or larger, zero-padded) info header.
inline QByteArray infoHeader(int width, int height, int bitCount, std::uint32_t compression = 0,
                             std::uint32_t coloursUsed = 0, std::uint32_t headerSize = 40)
{
    QByteArray h;
    appendLe(h, headerSize, 4);
    appendLe(h, std::uint32_t(width), 4);
    appendLe(h, std::uint32_t(height), 4);
    appendLe(h, 1, 2);
    appendLe(h, std::uint32_t(bitCount), 2);
    appendLe(h, compression, 4);
    appendLe(h, 0, 4);
    appendLe(h, 2835, 4);
    appendLe(h, 2835, 4);
    appendLe(h, coloursUsed, 4);
    appendLe(h, 0, 4);
    h.append(QByteArray(int(headerSize) - 40, '\0'));
    return h;
}

inline QByteArray coreHeader(int width, int height, int bitCount)
{
    QByteArray h;
    appendLe(h, 12, 4);
    appendLe(h, std::uint32_t(width), 2);
    appendLe(h, std::uint32_t(height), 2);
    appendLe(h, 1, 2);
    appendLe(h, std::uint32_t(bitCount), 2);
    return h;
}

inline QByteArray colourTable(const QList<QRgb>& colours, int entrySize = 4)
{
    QByteArray t;
    for (QRgb c : colours) {
        t.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (entrySize == 4)
            t.append('\0');
    }
    return t;
}

// "BM" file header pointing at the pixels right after header and table.
inline QByteArray bmpFile(const QByteArray& header, const QByteArray& table, const QByteArray& pixels)
{
    QByteArray f("BM");
    const std::uint32_t offset = 14 + std::uint32_t(header.size() + table.size());
    appendLe(f, offset + std::uint32_t(pixels.size()), 4);
    appendLe(f, 0, 4);
    appendLe(f, offset, 4);
    return f + header + table + pixels;
}

} // namespace codectest
