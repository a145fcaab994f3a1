/*
 * Works out the name a page is written under and its format. plainSaveName cuts at the first dot,
 * so later ones vanish with the rest, while saveAsTarget relies on forceSaveExtension and compares
 * the extension it returns, dot included, in upper case.
 */
#include "app/pagesavename.h"

#include "app/pagename.h"
#include "app/saveextension.h"

QString plainSaveName(const QString& caption)
{
    const QString name = fileNamePart(caption);
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral(".bmp") : name.left(dot + 1) + QStringLiteral("bmp");
}

SaveAsTarget saveAsTarget(const QString& chosen, int filterIndex)
{
    const ForcedSaveName forced = forceSaveExtension(chosen, filterIndex);
    if (forced.extension == QLatin1String(".JPG"))
        return {forced.name, PageFormat::Jpeg};
    if (forced.extension == QLatin1String(".GIF"))
        return {forced.name, PageFormat::Gif};
    if (forced.extension == QLatin1String(".BMP"))
        return {forced.name, PageFormat::Bmp};
    return {forced.name + QStringLiteral(".bmp"), PageFormat::Bmp};
}
