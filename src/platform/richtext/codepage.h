// Windows code pages as RTF files use them: \'hh bytes are in the document's
// code page (\ansicpg) or in the one named by the current font's character set.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace platform::rtf {

// The code page a font character set (\fcharset) stands for; 0 when the set
// has none of its own and the document's code page applies.
int codePageForCharset(int charset);

// The Windows-1252 byte for a character, or -1 when 1252 has none for it.
int windows1252Byte(char16_t c);

// Bytes read as Windows-1252; every byte gives a character.
QString decodeWindows1252(const QByteArray& bytes);

// Decodes byte runs, keeping one converter open per code page it has seen.
// Code pages it does not know are read as Windows-1252; bytes that are not
// valid in the code page become U+FFFD.
class CodePageDecoder {
public:
    CodePageDecoder() = default;
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    QString decode(int codePage, const QByteArray& bytes);

private:
    void* converterFor(int codePage);

    std::map<int, void*> converters_; // null where the code page is unknown
};

} // namespace platform::rtf
