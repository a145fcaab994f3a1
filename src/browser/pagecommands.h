// The commands the generated pages send through the browser's status text:
// a key followed by an encoded path ("ZorbImageManagerShow:/home/a%20b.jpg").
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QUrl;

enum class PageCommandKey {
    None,
    Half,     // "ZorbImageManagerHalf:"   show a JPEG at half size
    HalfBG,   // "ZorbImageManagerHalfBG:" show a bitmap at half size
    List,     // "ZorbImageManager:"       add to the batch list
    Show,     // "ZorbImageManagerShow:"   load into the page
    CropZoom, // "ZorbImageManagerCZ:"     crop and zoom
};

struct PageCommand {
    PageCommandKey key = PageCommandKey::None;
    QString path; // decoded
};

// A command is a key at the very start of the text, the encoded path after
// it. Any other text is no command.
PageCommand parsePageCommand(const QString& statusText);

// The status texts the buttons of a generated page send when clicked, read
// from the page's lines as they were written.
QSet<QString> pageButtonCommands(const QStringList& lines);

// Only the pages the program writes may send commands: "imview.html" and
// "imview2.html" in the program folder and the thumbnail pages
// ("thumbs" + n + ".html") in its "clpcache" folder.
bool isOwnPage(const QUrl& url, const QString& programFolder);
