/*
 * Sorts typed text into web addresses and files by its beginning alone, without looking at the
 * disk or the net, and keeps the address history at its length.
 */
#include "browser/addressbox.h"

#include <QRegularExpression>

#include "browser/pagepaths.h"
#include "browser/picturefilenames.h"

bool isWebAddress(const QString& text)
{
    for (const char* prefix : {"http:", "https:", "www."})
        if (text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QRegularExpressionMatch match = scheme.match(text);
    return match.hasMatch() && match.captured(1).compare(QLatin1String("file"), Qt::CaseInsensitive) != 0;
}

QString addressFile(const QString& text)
{
    if (text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return fileofurl(text);
    return text;
}

bool isAddressPicture(const QString& path)
{
    const QString ext = upperExtension(path);
    for (const char* kind : {".JPG", ".JPEG", ".BMP", ".GIF"})
        if (ext == QLatin1String(kind))
            return true;
    return false;
}

QStringList withNewestAddress(QStringList history, const QString& address)
{
    history.prepend(address);
    // A full history grows to 101 with the new address and loses its last.
    while (history.size() > kHistoryLength)
        history.removeLast();
    return history;
}
