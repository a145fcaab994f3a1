/*
 * Turns files into lines and settings texts into values, and back again. readLines() passes the
 * bytes to one splitLines(), which picks the decoding, and that passes the text to the other,
 * which cuts it. writeLines() goes the opposite way and leaves the saving to
 * writeFileAtomically(). The number converters return the caller's fallback when a text does not
 * parse or fit.
 */
#include "platform/textfile.h"

#include "platform/cappedfile.h"
#include "platform/localnames.h"
#include "platform/safewrite.h"

#include <QStringDecoder>
#include <limits>

namespace platform {

namespace {

std::optional<qint64> decimal(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<QStringList> readLines(const QString& path, LineText kind)
{
    const CappedFileRead read = readCappedFile(path, FileKind::Settings);
    if (!read.ok())
        return std::nullopt;
    return splitLines(read.bytes, kind);
}

QStringList splitLines(const QByteArray& bytes, LineText kind)
{
    return splitLines(kind == LineText::Names ? decodeLocalName(bytes) : decodeText(bytes));
}

// One invalid UTF-8 sequence makes the whole input read as Latin-1, where each byte has a
// character. Stateless makes a sequence cut off at the end count as an error too.
QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// LF, CR and CR LF each end a line: "a\r\n\nb" gives "a", "" and "b". A break at the very end adds
// no empty line, and empty text gives an empty list.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

bool fitsOneLine(const QString& text)
{
    return !text.contains(u'\n') && !text.contains(u'\r');
}

QString onOneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

bool writeLines(const QString& path, const QStringList& lines, QString* reason)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        // A line with a break would be read back as two, so the whole write is refused before the
        // file is touched.
        if (!fitsOneLine(line)) {
            if (reason)
                *reason = QStringLiteral("\"%1\" holds a line break and cannot be kept on one line.")
                              .arg(onOneLine(line));
            return false;
        }
        bytes += encodeLocalName(line);
        bytes += "\r\n";
    }
    return writeFileAtomically(path, bytes, reason);
}

bool textBool(const QString& text)
{
    return text == QLatin1String("true");
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

int textInt(const QString& text, int fallback)
{
    const auto value = decimal(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return fallback;
    return int(*value);
}

// Takes signed and unsigned spellings alike: "-1" and "4294967295" both give 0xFFFFFFFF, as the
// conversion wraps modulo 2^32. colorText() writes the signed one.
std::uint32_t textColor(const QString& text, std::uint32_t fallback)
{
    const auto value = decimal(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::uint32_t>::max())
        return fallback;
    return std::uint32_t(*value);
}

QString colorText(std::uint32_t color)
{
    return QString::number(std::int32_t(color));
}

} // namespace platform
