// Name rules of the picture file service: which reader a file gets, and the
// name a loaded picture goes by once it has become a bitmap.
#pragma once

#include <QString>

// The upper-cased extension with its dot (".JPEG"), or "" when the file name
// part has none.
QString upperExtension(const QString& fileName);

// Kinds that the service reads and turns into a bitmap (".GIF" is kept apart:
// it stays a GIF).
bool isConvertedPictureKind(const QString& upperExt);

// The name a loaded picture is known by: ".BMP" and ".JPG" files keep their
// name; every other kind is called by its name with ".bmp" in place of the
// extension, the name its bitmap would be saved under. Only the file name
// part is looked at, so a dot in a folder name never cuts the path.
QString loadedPictureName(const QString& fileName);

// The filter of the dialogs that open a picture for the page, in the
// "Desc|*.a;*.b" form of platform/ui/filefilter.h.
QString openPictureFilter();
