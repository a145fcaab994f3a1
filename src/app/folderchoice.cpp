/*
 * Works on path text alone and never looks at the disk.
 */
#include "app/folderchoice.h"

namespace folderchoice {

QString seriesName(const QString& filePath)
{
    QString name = filePath.mid(filePath.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

static bool isUnder(const QString& folder, const QString& root)
{
    if (folder == root)
        return true;
    // The closing slash keeps "/home2" from counting as a folder under "/home"; the root "/"
    // already has one and must not become "//".
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix);
}

QString volumeRootOf(const QString& folder, const QStringList& roots)
{
    QString best;
    for (const QString& root : roots)
        if (isUnder(folder, root) && root.size() > best.size())
            best = root;
    return best;
}

} // namespace folderchoice
