// The commands a page gives the browser through its title. The keys are
// looked for anywhere in the title, each on its own, so one title can give
// several commands; they are answered in the order of the keys: the search
// engine's address, "Zorb Director:", "Zorb MAIN:", "FILE:", "Start Page:",
// "Zorb Update Version".
// Only pages at the maker's origin may give the commands that change the
// start page, raise the window, navigate or answer the update check; only the
// program's own picture page on show may give "FILE:".
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

struct WebAddresses;

// Titles this long or longer are not read at all.
constexpr int kLongTitle = 200;

enum class TitleActionKind {
    ShowWindow,     // bring the browser window up
    Navigate,       // show the web view and go to address
    StoreStartPage, // address becomes line 1 of "bin/psttrt.fle"
    NoUpdate,       // "No update available"
};

struct TitleAction {
    TitleActionKind kind;
    QString address;
    bool operator==(const TitleAction&) const = default;
};

// Every command but "FILE:". title: the new page title; page: the address
// of the page on show.
QList<TitleAction> titleActions(const QString& title, const QUrl& page, const WebAddresses& addresses);

// "FILE:" adds the address box text to the batch list only when the page that
// gave the title (page, as that page reported it) is the one on show
// (committedPage) and is the program's own picture page.
bool titleAddsToBatchList(const QString& title, const QUrl& page, const QUrl& committedPage,
                          const QUrl& ownPicturePage);

// Same scheme, host and port as origin ("https://host[:port]").
bool atOrigin(const QUrl& page, const QString& origin);
