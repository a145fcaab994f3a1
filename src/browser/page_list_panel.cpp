/*
 * Shows a list of page names in a framed panel that starts hidden, with a close button and a
 * context menu. Clicking an entry emits pageChosen without the name, so the listener reads it from
 * chosenPage(). Load and save are also only passed on as signals, with pages() and setPages() to
 * carry the entries, while Clear empties the list right here.
 */
#include "browser/page_list_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "browser/browser_buttons.h"
#include "platform/textfile.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"

PageListPanel::PageListPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pageListPanel"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setGeometry(10, 120, 260, 320);
    auto* pages = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("Page List"), this), 1);
    closePageListButton = browserbuttons::toolButton(this, title, "closePageListButton", QStringLiteral("X"),
                                                     QStringLiteral("Close the page list"));
    pages->addLayout(title);
    pageList = platform::ui::named(new QListWidget(this), QStringLiteral("pageList"));
    pageList->setContextMenuPolicy(Qt::CustomContextMenu);
    pages->addWidget(pageList);
    applyIcons(this);
    // An explicit hide keeps the panel hidden when its parent is shown; otherwise it would appear
    // together with the window.
    hide();

    pageListMenu = new QMenu(this);
    pageListMenu->setObjectName(QStringLiteral("pageListMenu"));
    loadFileListAction = platform::ui::addNamedItem(pageListMenu, "loadFileListAction", QStringLiteral("&Load File List"));
    saveFileListAction = platform::ui::addNamedItem(pageListMenu, "saveFileListAction", QStringLiteral("&Save File List"));
    clearFileListAction = platform::ui::addNamedItem(pageListMenu, "clearFileListAction", QStringLiteral("&Clear File List"));

    connect(closePageListButton, &QToolButton::clicked, this, &QWidget::hide);
    connect(pageList, &QListWidget::itemClicked, this, &PageListPanel::pageChosen);
    // A scroll area reports this position in viewport coordinates, so the viewport, not the list,
    // maps it to the screen.
    connect(pageList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pageListMenu->popup(pageList->viewport()->mapToGlobal(at)); });
    connect(loadFileListAction, &QAction::triggered, this, &PageListPanel::loadAsked);
    connect(saveFileListAction, &QAction::triggered, this, &PageListPanel::saveAsked);
    connect(clearFileListAction, &QAction::triggered, pageList, &QListWidget::clear);
}

QString PageListPanel::chosenPage() const
{
    const QListWidgetItem* item = pageList->currentItem();
    return item ? item->text() : QString();
}

QStringList PageListPanel::pages() const
{
    QStringList entries;
    for (int i = 0; i < pageList->count(); ++i)
        entries << pageList->item(i)->text();
    return entries;
}

void PageListPanel::setPages(const QStringList& pages)
{
    // Replaces the whole list and applies neither the limit of makeRoom nor the line check of
    // addPage.
    pageList->clear();
    pageList->addItems(pages);
}

void PageListPanel::makeRoom()
{
    // takeItem hands ownership to the caller, hence the delete. One entry goes per call, so
    // calling this before each addPage holds a growing list at 101, while a list of 150 from
    // setPages stays at 150.
    if (pageList->count() > 100)
        delete pageList->takeItem(0);
}

// The list is saved one name a line; a name that holds a line break is shown
// but not kept in it.
void PageListPanel::addPage(const QString& page)
{
    if (platform::fitsOneLine(page))
        pageList->addItem(page);
}
