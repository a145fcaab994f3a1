/*
 * Cuts a path down to its last part, accepting either kind of slash.
 */
#include "app/pagename.h"

QString fileNamePart(const QString& caption)
{
    const int cut = std::max(caption.lastIndexOf(QLatin1Char('\\')),
                             caption.lastIndexOf(QLatin1Char('/')));
    // With no separator both searches give -1, so the whole caption is returned. "a\b/c.jpg" cuts
    // at 3 and gives "c.jpg"; a trailing separator gives an empty string.
    return caption.mid(cut + 1);
}
