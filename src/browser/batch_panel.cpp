/*
 * Keeps the batch list in a combo box, whose items are the only copy of it, and turns the commands
 * on it into signals. Clearing the list and removing an entry are done here; moving, resizing and
 * opening are left to the receiver, who reads the paths back through entries or chosenEntry.
 */
#include "browser/batch_panel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "app/buttonicons.h"
#include "browser/browser_buttons.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/named.h"

using browserbuttons::toolButton;
using platform::ui::named;

BatchPanel::BatchPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("resizeAllPanel"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    batchList = named(new QComboBox(this), QStringLiteral("batchList"));
    batchList->setMinimumContentsLength(30);
    row->addWidget(batchList);
    moveFilesButton = toolButton(this, row, "moveFilesButton", QStringLiteral("Move FIles =>>"), QString());
    resizeAllButton = toolButton(this, row, "resizeAllButton", QStringLiteral("Resize All =>>"), QString());
    // Both stay off until enableCommands is called; adding an entry does not turn them on.
    moveFilesButton->setEnabled(false);
    resizeAllButton->setEnabled(false);
    clearBatchButton = toolButton(this, row, "clearBatchButton", QStringLiteral("<<= Clear"), QString());
    applyIcons(this);
    row->addStretch(1);

    // Without this policy the list would not send the request that opens the menu below.
    batchList->setContextMenuPolicy(Qt::CustomContextMenu);
    batchListMenu = new QMenu(this);
    batchListMenu->setObjectName(QStringLiteral("batchListMenu"));
    removeFromBatchAction =
        platform::ui::addNamedItem(batchListMenu, "removeFromBatchAction", QStringLiteral("Remove Selected file from list"));
    openBatchFileAction = platform::ui::addNamedItem(batchListMenu, "openBatchFileAction", QStringLiteral("Open File"));

    connect(moveFilesButton, &QToolButton::clicked, this, &BatchPanel::moveFilesAsked);
    connect(resizeAllButton, &QToolButton::clicked, this, &BatchPanel::resizeAllAsked);
    connect(clearBatchButton, &QToolButton::clicked, batchList, &QComboBox::clear);
    // The position comes relative to the list, while popup wants it on the screen.
    connect(batchList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { batchListMenu->popup(batchList->mapToGlobal(at)); });
    connect(removeFromBatchAction, &QAction::triggered, this, [this] {
        // The index is -1 when the list is empty, and there is nothing to remove.
        if (batchList->currentIndex() >= 0)
            batchList->removeItem(batchList->currentIndex());
    });
    connect(openBatchFileAction, &QAction::triggered, this, &BatchPanel::openEntryAsked);
}

void BatchPanel::addEntry(const QString& path)
{
    batchList->addItem(path);
    // Indexes start at 0, so the third entry is chosen as 2. A path added twice is listed twice.
    batchList->setCurrentIndex(batchList->count() - 1);
}

QStringList BatchPanel::entries() const
{
    QStringList entries;
    for (int i = 0; i < batchList->count(); ++i)
        entries << batchList->itemText(i);
    return entries;
}

// Empty when nothing is listed, so a receiver of openEntryAsked has to expect that.
QString BatchPanel::chosenEntry() const
{
    return batchList->currentText();
}

void BatchPanel::enableCommands()
{
    moveFilesButton->setEnabled(true);
    resizeAllButton->setEnabled(true);
}
