/*
 * Builds file names and addresses from their arguments alone, touching neither the disk nor the
 * network.
 */
#include "text/handovernames.h"

#include <QFileInfo>
#include <QUrl>

QString savedTextName(const QString& name, int filterIndex)
{
    // Upper-casing makes the test ignore case: "notes.Txt" gives ".TXT" and stays as it is under
    // filter 2, while "notes" gives a lone "." and gets the ending.
    const QString extension = QLatin1Char('.') + QFileInfo(name).suffix().toUpper();
    const auto ensure = [&](const char* upper, const char* appended) {
        return extension == QLatin1String(upper) ? name : name + QLatin1String(appended);
    };
    switch (filterIndex) {
    case 1:
        return ensure(".HTML", ".html");
    case 2:
        return ensure(".TXT", ".txt");
    case 4:
        return ensure(".RTF", ".rtf");
    default:
        return name;
    }
}

QString lookupAddress(const QString& dictionary, const QString& selection)
{
    QString base = dictionary;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The encoding leaves only ASCII, so Latin-1 loses nothing: "a&b" is sent as "a%26b".
    return base + QStringLiteral("/search?q=") + QString::fromLatin1(QUrl::toPercentEncoding(selection));
}

QString emailPictureName(const QString& programFolder, const QString& shortDate)
{
    QString date = shortDate;
    for (QChar& c : date)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            c = QLatin1Char('-');
    return programFolder + QStringLiteral("clpcache/TMP_") + date + QStringLiteral(".gif");
}
