/*
 * Builds holder file names and paths from a number, which is not range-checked here, and supplies
 * the blank picture.
 */
#include "paint/clipholders.h"

#include "browser/picturefilenames.h"
#include "platform/programfolder.h"
#include "platform/raster/bitmap.h"

namespace clipholders {

QString fileName(int n)
{
    return QStringLiteral("clp00%1.bmp").arg(n);
}

QString filePath(int n)
{
    return platform::programFolder() + QStringLiteral("clpcache/") + fileName(n);
}

QString deleteQuestionName(int n)
{
    return QStringLiteral("CLP00%1.bmp").arg(n);
}

QImage blankPicture()
{
    return platform::makeBitmap(53, 45);
}

// "a.BMP" stays as it is; "a.png" becomes "a.png.bmp".
QString bitmapSaveName(const QString& chosen)
{
    return upperExtension(chosen) == QLatin1String(".BMP") ? chosen : chosen + QStringLiteral(".bmp");
}

} // namespace clipholders
