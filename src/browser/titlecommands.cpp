/*
 * Turns a page title into a list of actions without carrying any out, so the caller performs them
 * in list order. titleActions() first settles whether the page is at the maker's origin, then
 * looks for each key independently. Addresses taken from a title must pass isWebPage(), and those
 * to be visited also pass through navigate(), which drops the page already on show. The batch list
 * command has its own test, based on exact page addresses.
 */
#include "browser/titlecommands.h"

#include "browser/webaddresses.h"

#include <optional>

namespace {

const QString kDirector = QStringLiteral("Zorb Director:");
const QString kMain = QStringLiteral("Zorb MAIN:");
const QString kFile = QStringLiteral("FILE:");
const QString kStartPage = QStringLiteral("Start Page:");
const QString kUpdate = QStringLiteral("Zorb Update Version");
// The first version that is newer than this one.
constexpr int kNewerVersion = 16;

int defaultPort(const QString& scheme)
{
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("https"))
        return 443;
    return -1;
}

// The text after key, when title holds it.
std::optional<QString> argumentOf(const QString& title, const QString& key)
{
    // The argument runs from the first occurrence of key to the end of the title, so text after an
    // address becomes part of it.
    const qsizetype at = title.indexOf(key);
    if (at < 0)
        return std::nullopt;
    return title.mid(at + key.size()).trimmed();
}

// Only ordinary web addresses may become the start page or be navigated to:
// nothing local, nothing that runs script.
bool isWebPage(const QString& address)
{
    // Strict parsing rejects a malformed address where the tolerant mode would repair it into
    // something else.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QUrl comparable(const QUrl& url)
{
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments | QUrl::RemoveFragment);
}

// A page that names itself is not loaded again, so no title can keep the
// browser navigating for ever.
bool isPageShown(const QString& address, const QUrl& page)
{
    return comparable(QUrl(address)) == comparable(page);
}

void navigate(QList<TitleAction>* actions, const QString& address, const QUrl& page)
{
    if (!address.isEmpty() && !isPageShown(address, page))
        actions->append({TitleActionKind::Navigate, address});
}

} // namespace

bool atOrigin(const QUrl& page, const QString& origin)
{
    const QUrl maker(origin, QUrl::StrictMode);
    // The host tests matter for local pages, which have no host: two empty hosts would otherwise
    // compare equal. An empty or malformed origin matches no page.
    if (!maker.isValid() || maker.host().isEmpty() || !page.isValid() || page.host().isEmpty())
        return false;
    const QString scheme = maker.scheme();
    return page.scheme() == scheme && page.host().compare(maker.host(), Qt::CaseInsensitive) == 0 &&
           page.port(defaultPort(scheme)) == maker.port(defaultPort(scheme));
}

bool titleAddsToBatchList(const QString& title, const QUrl& page, const QUrl& committedPage,
                          const QUrl& ownPicturePage)
{
    // isValid() keeps two empty addresses from passing as equal. The comparison is exact, unlike
    // comparable(), so even a differing fragment refuses the command.
    return title.size() < kLongTitle && title.contains(kFile) && page.isValid() && page == committedPage &&
           page == ownPicturePage;
}

QList<TitleAction> titleActions(const QString& title, const QUrl& page, const WebAddresses& addresses)
{
    QList<TitleAction> actions;
    if (title.size() >= kLongTitle)
        return actions;
    const bool fromMaker = atOrigin(page, addresses.makerOrigin);

    // An empty key would be found in every title, hence the first test.
    if (!addresses.searchEngine.isEmpty() && title.contains(addresses.searchEngine)) {
        actions.append({TitleActionKind::ShowWindow, QString()});
        navigate(&actions, addresses.webLogPage, page);
    }
    if (fromMaker) {
        if (const auto address = argumentOf(title, kDirector); address && isWebPage(*address))
            actions.append({TitleActionKind::StoreStartPage, *address});
        if (title.contains(kMain))
            actions.append({TitleActionKind::ShowWindow, QString()});
    }
    if (!fromMaker)
        return actions;
    if (const auto address = argumentOf(title, kStartPage); address && isWebPage(*address))
        navigate(&actions, *address, page);
    if (title.contains(kUpdate)) {
        // The number lies between the title's first colon and its end: "Zorb Update Version: 16"
        // offers the new version, 15 does not. A missing colon or any text after the digits leaves
        // whole false and also gives NoUpdate.
        const qsizetype colon = title.indexOf(QLatin1Char(':'));
        bool whole = false;
        const int version = colon < 0 ? 0 : title.mid(colon + 1).trimmed().toInt(&whole);
        if (whole && version >= kNewerVersion) {
            actions.append({TitleActionKind::ShowWindow, QString()});
            navigate(&actions, addresses.newVersionPage, page);
        } else {
            actions.append({TitleActionKind::NoUpdate, QString()});
        }
    }
    return actions;
}
