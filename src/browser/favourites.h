// The favourites page: the HTML lines an address adds to it, and its help
// page. Addresses are escaped, so none can add markup or script to the page.
#pragma once

#include <QString>
#include <QStringList>

class QUrl;

enum class FavouriteKind {
    Link,    // no known extension: a link between line breaks
    Picture, // JPG, JPEG, GIF, PNG or BMP: a small picture that links to it
    Page,    // HTML or HTM: a link
};

// The extension found by searching the address from its end, so ".jpg"
// followed by a query part still counts.
FavouriteKind favouriteKind(const QString& address);

// The lines "<<= Add to" appends for address.
QStringList favouriteLines(const QString& address);

// The one line of the favourites help page.
QString favouritesHelpLine();

// "Favs/fav001.html" in the program folder.
QString favouritesFile(const QString& programFolder);
// The favourites page itself, which alone of the local pages may show the
// pictures from the network it lists: its lines carry no markup but links
// and pictures.
bool isFavouritesPage(const QUrl& url, const QString& programFolder);
