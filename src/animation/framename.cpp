/*
 * Builds the number text and file names of numbered frames and takes such names apart again,
 * working on strings alone without touching a file. splitFramePath() cuts off the folder and
 * leaves the rest to SplitFrameName().
 */
#include "animation/framename.h"

QString frameNumberText(int n)
{
    if (n <= 9)
        return QStringLiteral("00") + QString::number(n);
    if (n <= 99)
        return QStringLiteral("0") + QString::number(n);
    return QString::number(n);
}

QString frameFileName(int n)
{
    return frameNumberText(n) + QStringLiteral(".bmp");
}

void SplitFrameName(const QString& fileName, int& number, QString& series)
{
    series = fileName;
    if (fileName.size() < 4)
        return;
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? QString() : fileName.left(dot);
    qsizetype digitsFrom = stem.size();
    while (digitsFrom > 0 && stem[digitsFrom - 1] >= QLatin1Char('0') && stem[digitsFrom - 1] <= QLatin1Char('9'))
        --digitsFrom;
    if (digitsFrom < stem.size()) {
        bool ok = false;
        const int value = stem.mid(digitsFrom).toInt(&ok);
        if (ok)
            number = value;
    }
    // For "a12b007.bmp" the scan stops at index 4, so only the last run of digits is the number,
    // 7, and the series is "a12b".
    series = stem.left(digitsFrom);
}

FramePath splitFramePath(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    FramePath split;
    // Without a separator slash is -1, so left(0) gives an empty folder and mid(0) the whole name.
    split.folder = path.left(slash + 1);
    int unused = 0;
    SplitFrameName(path.mid(slash + 1), unused, split.series);
    return split;
}

QString withSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
