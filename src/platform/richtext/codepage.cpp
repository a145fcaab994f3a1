/*
 * Turns byte runs into text, with Windows-1252 handled by a built-in table and other code pages by
 * iconv. decode sends ASCII, 1252 and pages it cannot open through decodeWindows1252, and gets a
 * converter for the rest from converterFor, which keeps it until the destructor closes it.
 * Converters carry state between calls, so decode resets one before use. windows1252Byte goes the
 * other way, from character to byte.
 */
#include "platform/richtext/codepage.h"

#include <cerrno>
#include <iconv.h>

namespace platform::rtf {

namespace {

// 0x80..0x9F of Windows-1252; the rest of its upper half is Latin-1. The five
// unassigned bytes map to the C1 controls of the same value, as Windows does.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isAscii(const QByteArray& bytes)
{
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}

} // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char b : bytes) {
        // char may be signed, so without the cast the upper half would compare as negative.
        const auto u = static_cast<unsigned char>(b);
        *dst++ = QChar(u >= 0x80 && u < 0xA0 ? kWindows1252High[u - 0x80] : char16_t(u));
    }
    return out;
}

int codePageForCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    // Handed on to decode, 0 is read as Windows-1252.
    default: return 0;
    }
}

int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // U+2122 sits at index 25 and gives 0x99. The test against 0x9F keeps the table's C1 controls
    // from matching, so U+0081 gives -1.
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] == c && c > 0x9F)
            return 0x80 + i;
    return -1;
}

CodePageDecoder::~CodePageDecoder()
{
    for (auto& [codePage, cd] : converters_)
        if (cd)
            iconv_close(static_cast<iconv_t>(cd));
}

void* CodePageDecoder::converterFor(int codePage)
{
    // A null entry is a hit as well, so a page iconv refused is not tried again.
    auto it = converters_.find(codePage);
    if (it != converters_.end())
        return it->second;
    const QByteArray name = codePage == 10000 ? QByteArray("MACINTOSH")
                          : codePage == 1361  ? QByteArray("JOHAB")
                                              : "CP" + QByteArray::number(codePage);
    // Naming the byte order keeps iconv from putting a byte-order mark before the text.
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    void* stored = cd == reinterpret_cast<iconv_t>(-1) ? nullptr : static_cast<void*>(cd);
    converters_.emplace(codePage, stored);
    return stored;
}

QString CodePageDecoder::decode(int codePage, const QByteArray& bytes)
{
    if (isAscii(bytes) || codePage == 1252 || codePage <= 0)
        return decodeWindows1252(bytes);
    void* handle = converterFor(codePage);
    if (!handle)
        return decodeWindows1252(bytes);
    auto cd = static_cast<iconv_t>(handle);
    // Back to the initial state, so what an earlier run left behind cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    QString out;
    out.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char16_t buffer[256];
    while (inLeft > 0) {
        char* dst = reinterpret_cast<char*>(buffer);
        size_t dstLeft = sizeof buffer;
        const size_t result = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        // Appended before the error test, so characters converted ahead of a bad byte are kept.
        out.append(reinterpret_cast<const QChar*>(buffer),
                   static_cast<qsizetype>((sizeof buffer - dstLeft) / sizeof(char16_t)));
        // E2BIG only means the buffer is full; in and inLeft have moved on, and the next round
        // continues from there.
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            // A byte the code page does not define, or a lead byte cut off at the end.
            out.append(QChar(QChar::ReplacementCharacter));
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

} // namespace platform::rtf
