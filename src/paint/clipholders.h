// The 20 numbered picture holders beside the clipboard: one bitmap file each
// in the program folder's "clpcache" folder, and the names they go by.
#pragma once

#include <QImage>
#include <QString>

namespace clipholders {

constexpr int kCount = 20;

// "clp00" + n + ".bmp", n without leading zeros: holder 7 is "clp007.bmp"
// and holder 12 "clp0012.bmp". Holders filled by earlier versions are found
// only under exactly these names.
QString fileName(int n);
// The holder's file under the program folder.
QString filePath(int n);
// "CLP00" + n + ".bmp", as the delete question names the file.
QString deleteQuestionName(int n);

// What an empty holder shows and what a deleted one holds: white, 53 x 45.
QImage blankPicture();

// The name the hold-paste holder's picture is saved under: the chosen name,
// with ".bmp" added unless it already ends in ".bmp" in any case.
QString bitmapSaveName(const QString& chosen);

} // namespace clipholders
