/*
 * Turns the status text of a generated page into a command, collects the commands a page's buttons
 * can send, and decides whether an address is one of the program's own pages. pageButtonCommands
 * yields each text as the browser will report it, with the path still encoded, so it can be
 * compared with a status text directly. parsePageCommand then splits such a text and decodes the
 * path. Nothing is remembered between calls.
 */
#include "browser/pagecommands.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include "browser/pagepaths.h"

PageCommand parsePageCommand(const QString& statusText)
{
    // Each key ends in a colon, so none is the start of another and their order does not matter:
    // "ZorbImageManagerShow:" does not begin with "ZorbImageManager:".
    static const struct {
        const char* key;
        PageCommandKey command;
    } keys[] = {{"ZorbImageManagerHalf:", PageCommandKey::Half},
                {"ZorbImageManagerHalfBG:", PageCommandKey::HalfBG},
                {"ZorbImageManager:", PageCommandKey::List},
                {"ZorbImageManagerShow:", PageCommandKey::Show},
                {"ZorbImageManagerCZ:", PageCommandKey::CropZoom}};
    for (const auto& k : keys) {
        const QLatin1String key(k.key);
        // Case counts here. "ZorbImageManagerShow:/a%20b.jpg" gives Show with "/a b.jpg"; a bare
        // key gives its command with an empty path.
        if (statusText.startsWith(key))
            return {k.command, decodePagePath(statusText.mid(key.size()))};
    }
    return {};
}

QSet<QString> pageButtonCommands(const QStringList& lines)
{
    // The pages are written in ASCII with every other character as a numeric
    // reference, which the browser turns back before the handler runs.
    static const QRegularExpression handler(QStringLiteral("ONCLICK='window\\.status=\"([^\"]+)\";'"));
    // Decimal references are the form the page writer's reference helper produces; hexadecimal or
    // named ones would stay as text.
    static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
    QSet<QString> commands;
    for (const QString& line : lines) {
        for (auto found = handler.globalMatch(line); found.hasNext();) {
            const QString text = found.next().captured(1);
            QString command;
            qsizetype from = 0;
            // Copies the text between references and puts the character in place of each. In
            // "x&#228;y" the match runs from 1 to 7, so "x" is copied, the character added, and
            // the "y" at 7 follows after the loop.
            for (auto ref = reference.globalMatch(text); ref.hasNext();) {
                const QRegularExpressionMatch match = ref.next();
                command += text.mid(from, match.capturedStart() - from);
                // A code above 65535 becomes a surrogate pair here, as QString stores it.
                command += QChar::fromUcs4(match.captured(1).toUInt());
                from = match.capturedEnd();
            }
            commands.insert(command + text.mid(from));
        }
    }
    return commands;
}

bool isOwnPage(const QUrl& url, const QString& programFolder)
{
    if (!url.isLocalFile() || url.hasQuery() || url.hasFragment())
        return false;
    const QFileInfo page(url.toLocalFile());
    const QString folder = QDir::cleanPath(page.absolutePath());
    const QString home = QDir::cleanPath(programFolder);
    const QString name = page.fileName();
    // Files directly in the program folder are settled here, so a thumbs1.html lying there is not
    // accepted.
    if (folder == home)
        return name == QLatin1String("imview.html") || name == QLatin1String("imview2.html");
    static const QRegularExpression thumbs(QStringLiteral("^thumbs\\d+\\.html$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return folder == QDir::cleanPath(home + QStringLiteral("/clpcache")) && thumbs.match(name).hasMatch();
}
