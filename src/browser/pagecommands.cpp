#include "browser/pagecommands.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "browser/pagepaths.h"

PageCommand parsePageCommand(const QString& statusText)
{
    static const struct {
        const char* key;
        PageCommandKey command;
    } keys[] = {{"ZorbImageManagerHalf:", PageCommandKey::Half},
                {"ZorbImageManagerHalfBG:", PageCommandKey::HalfBG},
                {"ZorbImageManager:", PageCommandKey::List},
                {"ZorbImageManagerShow:", PageCommandKey::Show},
                {"ZorbImageManagerCZ:", PageCommandKey::CropZoom}};
    for (const auto& k : keys) {
        if (!statusText.contains(QLatin1String(k.key)))
            continue;
        const qsizetype colon = statusText.indexOf(QLatin1Char(':'));
        return {k.command, decodePagePath(statusText.mid(colon + 1))};
    }
    return {};
}

bool isOwnPage(const QUrl& url, const QString& programFolder)
{
    if (!url.isLocalFile() || url.hasQuery() || url.hasFragment())
        return false;
    const QFileInfo page(url.toLocalFile());
    const QString folder = QDir::cleanPath(page.absolutePath());
    const QString home = QDir::cleanPath(programFolder);
    const QString name = page.fileName();
    if (folder == home)
        return name == QLatin1String("imview.html") || name == QLatin1String("imview2.html");
    static const QRegularExpression thumbs(QStringLiteral("^thumbs\\d+\\.html$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return folder == QDir::cleanPath(home + QStringLiteral("/clpcache")) && thumbs.match(name).hasMatch();
}
