#include "app/pagesavename.h"

#include <QFileInfo>

#include "app/pagename.h"

QString plainSaveName(const QString& caption)
{
    const QString name = fileNamePart(caption);
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral(".bmp") : name.left(dot + 1) + QStringLiteral("bmp");
}

SaveAsTarget saveAsTarget(const QString& chosen, int filterIndex)
{
    const QString suffix = QFileInfo(chosen).suffix();
    QString ext = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toUpper();
    QString name = chosen;
    if (filterIndex == 2 && ext != QLatin1String(".JPG")) {
        name += QStringLiteral(".jpg");
        ext = QStringLiteral(".JPG");
    } else if (filterIndex == 3 && ext != QLatin1String(".GIF")) {
        name += QStringLiteral(".gif");
        ext = QStringLiteral(".GIF");
    }
    if (ext == QLatin1String(".JPG"))
        return {name, PageFormat::Jpeg};
    if (ext == QLatin1String(".GIF"))
        return {name, PageFormat::Gif};
    if (ext != QLatin1String(".BMP"))
        name += QStringLiteral(".bmp");
    return {name, PageFormat::Bmp};
}
