// Feeds arbitrary titles and page addresses to the title commands: they must
// not crash, a page away from the maker's origin must get nothing done, and
// only the program's own picture page, on show, may add to the batch list.
// The input is the title, a line break, and the page's address.
#include "browser/titlecommands.h"
#include "browser/webaddresses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const QString title = cut < 0 ? input : input.left(cut);
    const QUrl page(cut < 0 ? QString() : input.mid(cut + 1));

    WebAddresses addresses;
    addresses.makerOrigin = QStringLiteral("https://maker.example");
    const QUrl ownPage = QUrl::fromLocalFile(QStringLiteral("/prog/imview.html"));
    const QList<TitleAction> actions = titleActions(title, page, addresses);

    const bool fromMaker = atOrigin(page, addresses.makerOrigin);
    if (titleAddsToBatchList(title, page, page, ownPage) && page != ownPage)
        std::abort();
    if (titleAddsToBatchList(title, page, ownPage, ownPage) && page != ownPage)
        std::abort(); // a page that is not on show never adds
    for (const TitleAction& action : actions) {
        if (!fromMaker)
            std::abort();
        // Only ordinary web pages are visited or kept as the start page.
        if ((action.kind == TitleActionKind::Navigate || action.kind == TitleActionKind::StoreStartPage) &&
            !action.address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
            !action.address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) &&
            action.address != addresses.newVersionPage)
            std::abort();
        if (action.address.contains(QLatin1Char('\n')) || action.address.contains(QLatin1Char('\r')))
            std::abort();
    }
    if (title.size() >= kLongTitle && !actions.isEmpty())
        std::abort();
    return 0;
}
