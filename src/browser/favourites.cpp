/*
 * Turns an address into the HTML lines that list it on the favourites page, and tells whether a
 * URL is that page. The extension found in the address picks the form of the lines, and the
 * address is escaped before it goes into any of them.
 */
#include "browser/favourites.h"

#include <QDir>
#include <QUrl>

#include "browser/pagepaths.h"

namespace {

struct Extension {
    const char* letters;
    FavouriteKind kind;
};

// Tested in this order at each position.
constexpr Extension kExtensions[] = {
    {"JPG", FavouriteKind::Picture}, {"JPEG", FavouriteKind::Picture}, {"GIF", FavouriteKind::Picture},
    {"PNG", FavouriteKind::Picture}, {"BMP", FavouriteKind::Picture}, {"HTML", FavouriteKind::Page},
    {"HTM", FavouriteKind::Page},
};

// Safe both as text and inside a double- or single-quoted attribute.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        // One pass over the source text, so the ampersand of an entity just written is not escaped
        // again.
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += ch;
        }
    }
    return out;
}

} // namespace

// Here last is where an extension would end, and the dot is looked for just before its letters. In
// "a.jpg?x=1" the match comes at last = 4, where JPG puts the dot at 1. The rightmost match wins,
// so "a.jpg.html" is a Page; an empty address is a Link.
FavouriteKind favouriteKind(const QString& address)
{
    for (qsizetype last = address.size() - 1; last >= 0; --last) {
        for (const Extension& extension : kExtensions) {
            const QLatin1String letters(extension.letters);
            const qsizetype dot = last - letters.size();
            if (dot >= 0 && address.at(dot) == QLatin1Char('.') &&
                QStringView(address).mid(dot + 1, letters.size()).compare(letters, Qt::CaseInsensitive) == 0)
                return extension.kind;
        }
    }
    return FavouriteKind::Link;
}

QStringList favouriteLines(const QString& address)
{
    // Written in ASCII, so the page reads the same whatever encoding the
    // browser takes it to be in.
    const QString a = asciiHtml(escaped(address));
    switch (favouriteKind(address)) {
    case FavouriteKind::Picture:
        // A single arg call fills every %1 and does not scan the inserted text, so a "%20" in the
        // address survives.
        return {QStringLiteral("<a href=\"%1\"><img width=100 src=\"%1\" alt =\"%1\"></a>").arg(a)};
    case FavouriteKind::Page:
        return {QStringLiteral("<a href=\"%1\">%1</a><br>").arg(a)};
    case FavouriteKind::Link:
        break;
    }
    return {QStringLiteral("<br>"), QStringLiteral("<a href=\"%1\">%1</a>").arg(a), QStringLiteral("<br>")};
}

QString favouritesHelpLine()
{
    return QStringLiteral("To edit your favorites file, click the Favorites Button,<br> then right click on the page "
                          "and select \"View Source\"<br> After you have edited it, select \"file save\" in the "
                          "editor.");
}

QString favouritesFile(const QString& programFolder)
{
    // Joined without a separator, so programFolder must end with a slash.
    return programFolder + QStringLiteral("Favs/fav001.html");
}

bool isFavouritesPage(const QUrl& url, const QString& programFolder)
{
    // Both paths are cleaned so that "." and ".." parts do not matter. The comparison is of text
    // only; links on disk are not resolved.
    return url.isLocalFile() && !url.hasQuery() && !url.hasFragment() &&
           QDir::cleanPath(url.toLocalFile()) == QDir::cleanPath(favouritesFile(programFolder));
}
