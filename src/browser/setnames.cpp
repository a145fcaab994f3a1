/*
 * Builds and checks names for numbered sets of files, working on the strings without moving any
 * file.
 */
#include "browser/setnames.h"

#include <QFileInfo>

QString setDigits(int n)
{
    return (n < 10 ? QStringLiteral("00") : QStringLiteral("0")) + QString::number(n);
}

bool safeSetName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

QStringList batchMoveTargets(const QStringList& entries, const QString& folder, const QString& series,
                             int first)
{
    QStringList targets;
    for (int i = 0; i < entries.size(); ++i) {
        const QFileInfo entry(entries[i]);
        if (series.isEmpty()) {
            targets << folder + entry.fileName();
            continue;
        }
        const QString suffix = entry.suffix();
        // With series "cat" and first 9, "a.jpg" and "b" become "cat009.jpg" and "cat010"; the dot
        // is added just when there is a suffix. Of "a.tar.gz" only "gz" is kept.
        targets << folder + series + setDigits(first + i)
                + (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
    }
    return targets;
}
