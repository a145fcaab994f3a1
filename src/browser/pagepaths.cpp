/*
 * Converts file paths to the forms the generated pages need and back again. urlitize and
 * decodePagePath are a pair and must change together, since a command's path goes out through one
 * and returns through the other. linkPath and altText escape for attributes and have no inverse
 * here. All of these work in one pass over the source characters, so an escape just written is not
 * escaped again. asciiHtml works on a whole line of markup and leaves its tags and references
 * alone.
 */
#include "browser/pagepaths.h"

#include <QUrl>

#include "platform/localnames.h"

namespace {

// The first "%" stays and "%1" is replaced, so a quote (0x22) gives "%22" and a line feed "%0A".
// Values must fit in two hex digits, because decodePagePath reads exactly two.
QString percentForm(char16_t c)
{
    return QStringLiteral("%%1").arg(unsigned(c), 2, 16, QLatin1Char('0')).toUpper();
}

// Returns -1 for a character that is no hex digit, which lets decodePagePath tell a broken escape
// from a real one.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Decimal on purpose: pageButtonCommands reads back only this form.
QString reference(char32_t codePoint)
{
    return QStringLiteral("&#%1;").arg(unsigned(codePoint));
}

} // namespace

QString urlitize(const QString& path)
{
    QString out;
    out.reserve(path.size() + 16);
    for (const QChar ch : path) {
        const char16_t c = ch.unicode();
        switch (c) {
        case ' ': out += QLatin1String("%20"); break;
        // A doubled percent sign can stand for the apostrophe because a real "%" is written as
        // "%25": "a%b's" becomes "a%25b%%s".
        case '\'': out += QLatin1String("%%"); break;
        case '&': out += QLatin1String("%26"); break;
        case '%':
        case '"':
        case '\\':
        case ':':
        case '<':
        case '>': out += percentForm(c); break;
        default:
            if (c < 0x20 || c == 0x7F)
                out += percentForm(c);
            else if (platform::keptByte(c) >= 0)
                out += QStringLiteral("%u") + QString::number(unsigned(c), 16).toUpper();
            else
                out += ch;
        }
    }
    return out;
}

// Tries the escapes in the order "%%", "%u" with four digits, "%" with two digits. Where none
// fits, the "%" is copied and reading goes on with the next character, so malformed text loses
// nothing.
QString decodePagePath(const QString& encoded)
{
    QString out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const QChar c = encoded.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 < encoded.size() && encoded.at(i + 1) == QLatin1Char('%')) {
            out += QLatin1Char('\'');
            ++i;
            continue;
        }
        // Four digits must follow the "u". A value that keptByte does not accept falls through to
        // the two-digit test, where "u" is no hex digit, so the "%" stays as it is.
        if (i + 5 < encoded.size() && encoded.at(i + 1) == QLatin1Char('u')) {
            int value = 0;
            for (int k = 2; k <= 5 && value >= 0; ++k) {
                const int digit = hexValue(encoded.at(i + k));
                value = digit < 0 ? -1 : value * 16 + digit;
            }
            if (platform::keptByte(char16_t(value)) >= 0) {
                out += QChar(char16_t(value));
                i += 5;
                continue;
            }
        }
        // "%41" gives 4 * 16 + 1 = 65, the letter A. The number is a character code and not a byte
        // of UTF-8, so "%C3%A4" would give two characters.
        const int high = i + 2 < encoded.size() ? hexValue(encoded.at(i + 1)) : -1;
        const int low = high >= 0 ? hexValue(encoded.at(i + 2)) : -1;
        if (low < 0) {
            out += c;
            continue;
        }
        out += QChar(char16_t(high * 16 + low));
        i += 2;
    }
    return out;
}

// Only the first line counts, so of a list of links the first is taken.
QString fileofurl(const QString& text)
{
    const QString link = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!link.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QString();
    const QUrl url(link, QUrl::TolerantMode);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Two layers of escaping meet here: percent forms for what would change the address, character
// references for what would end the attribute.
QString linkPath(const QString& path)
{
    QString out;
    out.reserve(path.size() + 8);
    for (const QChar ch : path) {
        switch (ch.unicode()) {
        case '%': out += QLatin1String("%25"); break;
        case '#': out += QLatin1String("%23"); break;
        case '\\': out += QLatin1String("%5C"); break;
        case '?': out += QLatin1String("%3F"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default:
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                out += percentForm(ch.unicode());
            else if (platform::keptByte(ch.unicode()) >= 0)
                out += percentForm(char16_t(platform::keptByte(ch.unicode())));
            else
                out += ch;
        }
    }
    return out;
}

// Characters beyond ASCII pass unchanged; asciiHtml can turn them into references when the whole
// line is written.
QString altText(const QString& path)
{
    QString out;
    out.reserve(path.size() + 8);
    for (const QChar ch : path) {
        const char16_t c = ch.unicode();
        switch (c) {
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '=': out += QLatin1String("&#61;"); break;
        case '`': out += QLatin1String("&#96;"); break;
        default:
            if (c < 0x20 || c == 0x7F)
                out += reference(c);
            else
                out += ch;
        }
    }
    return out;
}

QString asciiHtml(const QString& line)
{
    bool plain = true;
    for (const QChar ch : line)
        if (ch.unicode() > 0x7E) {
            plain = false;
            break;
        }
    if (plain)
        return line;
    QString out;
    out.reserve(line.size() + 16);
    // Going through UTF-32 joins surrogate pairs, so a character above 65535 gets one reference
    // and not two halves. "é&amp;" becomes "&#233;&amp;", the existing reference untouched.
    for (const char32_t codePoint : line.toUcs4()) {
        if (codePoint > 0x7E)
            out += reference(codePoint);
        else
            out += QChar(char16_t(codePoint));
    }
    return out;
}
