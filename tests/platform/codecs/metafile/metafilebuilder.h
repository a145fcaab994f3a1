// Writes small metafiles record by record, so each test shows what it feeds
// the readers. Fields are appended little-endian as given.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace mftest {

// Writes the lowest bytes first and drops whatever does not fit: 0x300 in two bytes becomes 00 03.
// Negative numbers arrive as two's complement, so -16 in two bytes is F0 FF.
inline void appendLe(QByteArray& b, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// Overwrites in place and does not insert, so all four bytes from at onward must already exist.
inline void setLe32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline QByteArray le32s(std::initializer_list<std::int32_t> values)
{
    QByteArray b;
    for (std::int32_t v : values)
        appendLe(b, std::uint32_t(v), 4);
    return b;
}

inline QByteArray le16s(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        appendLe(b, std::uint32_t(v), 2);
    return b;
}

inline QByteArray utf16(const QString& s)
{
    QByteArray b;
    for (QChar c : s)
        appendLe(b, c.unicode(), 2);
    return b;
}

// Enhanced metafile on a reference device of 4 pixels a millimetre, so one
// picture pixel is 25 hundredths of a millimetre.
class EmfBuilder {
public:
    // The bounds name the last pixel while the frame holds a full extent: a width of 60 gives 59
    // and 1500. The first fields, two 16-bit values and seven more fields add up to the 88 bytes
    // stated as the header size.
    explicit EmfBuilder(QSize pixels, std::uint16_t handles = 8)
    {
        header_ = le32s({1, 88, 0, 0, pixels.width() - 1, pixels.height() - 1, 0, 0, pixels.width() * 25,
                         pixels.height() * 25, 0x464D4520, 0x10000, 0, 0});
        appendLe(header_, handles, 2);
        appendLe(header_, 0, 2);
        header_ += le32s({0, 0, 0, 1000, 1000, 250, 250});
    }

    QByteArray& header() { return header_; }

    // The stored size includes the 8 bytes of type and size, so four fields make 24. The payload
    // is not padded here; the caller keeps it a multiple of four.
    void record(std::uint32_t type, const QByteArray& payload)
    {
        appendLe(records_, type, 4);
        appendLe(records_, std::uint32_t(8 + payload.size()), 4);
        records_ += payload;
    }
    void record(std::uint32_t type, std::initializer_list<std::int32_t> fields) { record(type, le32s(fields)); }

    // Adds the closing record, then patches the total size at offset 48, which is known only now.
    // Call it once, as a second call would add another closing record.
    QByteArray finish()
    {
        record(14, {0, 16, 20});
        QByteArray file = header_ + records_;
        setLe32(file, 48, std::uint32_t(file.size()));
        return file;
    }

private:
    QByteArray header_;
    QByteArray records_;
};

// Windows metafile, with the placeable header when a box is given.
class WmfBuilder {
public:
    WmfBuilder() = default;
    // The far edges are computed from the width and height because QRect::right() is one less than
    // left plus width.
    WmfBuilder(QRect box, int unitsPerInch)
    {
        appendLe(placeable_, 0x9AC6CDD7, 4);
        placeable_ += le16s({0, box.left(), box.top(), box.left() + box.width(), box.top() + box.height(),
                             unitsPerInch, 0, 0, 0});
    }

    // Sizes count 16-bit words, including three for the size and the function: four parameters
    // give 7. An odd byte count gets a zero so that the division comes out even.
    void record(std::uint16_t function, const QByteArray& params)
    {
        QByteArray p = params;
        if (p.size() % 2)
            p.append('\0');
        appendLe(records_, std::uint32_t(3 + p.size() / 2), 4);
        appendLe(records_, function, 2);
        records_ += p;
    }
    void record(std::uint16_t function, std::initializer_list<int> words) { record(function, le16s(words)); }

    // The size field covers the 18-byte header and the records, in words, but not the placeable
    // part in front. With no records but the closing one it is (18 + 6) / 2 = 12.
    QByteArray finish(std::uint16_t objects = 8)
    {
        record(0, QByteArray());
        QByteArray header = le16s({2, 9, 0x300});
        appendLe(header, std::uint32_t((18 + records_.size()) / 2), 4);
        appendLe(header, objects, 2);
        appendLe(header, 0, 4);
        appendLe(header, 0, 2);
        return placeable_ + header + records_;
    }

private:
    QByteArray placeable_;
    QByteArray records_;
};

} // namespace mftest
