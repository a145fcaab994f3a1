/*
 * Sorts picture files by the extension of their name and derives the name a loaded picture goes
 * by. The other name rules build on extensionDot, and the kinds are compared in upper case with
 * the dot, the form upperExtension returns.
 */
#include "browser/picturefilenames.h"

#include <QStringList>

namespace {

// Index of the extension's dot, or -1 when the file name part has none.
qsizetype extensionDot(const QString& fileName)
{
    // Without a separator both searches give -1, so the name starts at 0. In "a.b/pic" the name
    // starts at 4 and the dot is at 1, which counts as no extension.
    const qsizetype nameStart =
        qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= nameStart ? dot : -1;
}

} // namespace

QString upperExtension(const QString& fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot).toUpper();
}

bool isConvertedPictureKind(const QString& upperExt)
{
    static const QStringList kinds{".JPEG", ".JPG", ".BMP", ".EMF", ".WMF", ".ICO"};
    return kinds.contains(upperExt);
}

QString loadedPictureName(const QString& fileName)
{
    const QString ext = upperExtension(fileName);
    // An empty extension has to return here: extensionDot would give -1 below, and left(-1) is the
    // whole name, which would then gain ".bmp".
    if (ext == QLatin1String(".BMP") || ext == QLatin1String(".JPG") || ext.isEmpty())
        return fileName;
    return fileName.left(extensionDot(fileName)) + QStringLiteral(".bmp");
}

QString openPictureFilter()
{
    return QStringLiteral("(*.bmp;*.jpg,*.jpeg,*.ico;*.emf;*.wmf)|*.bmp;*.jpg;*.jpeg;*.ico;*.emf;*.wmf|"
                          "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|"
                          "Metafiles (*.wmf)|*.wmf|JPEG (*.jpg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif");
}
