/*
 * Reads a text as a non-negative whole number in one pass, giving up at the first character that
 * is not a digit 0 to 9.
 */
#include "app/numbercheck.h"

#include <limits>

NumberCheck checkNumberText(const QString& text)
{
    NumberCheck out;
    if (text.isEmpty()) {
        out.text = QStringLiteral("0");
        return out;
    }
    long long value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            out.text = QStringLiteral("0");
            out.rejected = true;
            return out;
        }
        // Capping at every digit keeps the next multiplication by 10 well inside 64 bits, however
        // long the text is. "99999999999" ends as 2147483647.
        value = std::min<long long>(value * 10 + (c.unicode() - '0'),
                                    std::numeric_limits<int>::max());
    }
    out.value = static_cast<int>(value);
    out.text = text;
    return out;
}
