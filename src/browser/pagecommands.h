// The commands the generated pages send through the browser's status text:
// a key followed by an encoded path ("ZorbImageManagerShow:/home/a%20b.jpg").
#pragma once

#include <QString>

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

// The keys are looked for in the whole text, in the order above; the argument
// is the text after its first ":". Any other text is no command.
PageCommand parsePageCommand(const QString& statusText);

// Only the pages the program writes may send commands: "imview.html" and
// "imview2.html" in the program folder and the thumbnail pages
// ("thumbs" + n + ".html") in its "clpcache" folder.
bool isOwnPage(const QUrl& url, const QString& programFolder);
