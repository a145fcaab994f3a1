#include "browser/address_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "app/buttonicons.h"
#include "browser/browser_buttons.h"
#include "platform/ui/named.h"

using browserbuttons::toolButton;

AddressBar::AddressBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddressBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    webBackButton = toolButton(this, row, "webBackButton", QStringLiteral("<"), QStringLiteral("Back"));
    webNextButton = toolButton(this, row, "webNextButton", QStringLiteral(">"), QStringLiteral("Next"));
    refreshPageButton = toolButton(this, row, "refreshPageButton", tr("Refresh"),
                                   QStringLiteral("Reload the contents of the browser page"));
    homeButton = toolButton(this, row, "homeButton", tr("Home"), QStringLiteral("Your home page"));
    addressBox = platform::ui::named(new QLineEdit(this), QStringLiteral("addressBox"));
    addressBox->setMinimumWidth(200);
    row->addWidget(addressBox, 1);
    goButton = toolButton(this, row, "goButton", tr("Go"), QStringLiteral("Go to url"));
    stopButton = toolButton(this, row, "stopButton", tr("Stop"), QStringLiteral("Stop"));
    setHomeButton = toolButton(this, row, "setHomeButton", tr("Set Home"), QStringLiteral("Save location as home"));
    addToBatchButton = toolButton(this, row, "addToBatchButton", QString(), tr("Add the picture to the batch list"));
    favouritesButton = toolButton(this, row, "favouritesButton", QStringLiteral("Favorites"), QString());
    addFavouriteButton = toolButton(this, row, "addFavouriteButton", QStringLiteral("<<= Add to"),
                                    QStringLiteral("Add to favorites page"));
    editFavouritesButton = toolButton(this, row, "editFavouritesButton", QStringLiteral("E"),
                                      tr("How to edit the favorites page"));
    applyIcons(this);

    connect(addressBox, &QLineEdit::returnPressed, this, &AddressBar::addressEntered);
    connect(addressBox, &QLineEdit::textChanged, this, &AddressBar::addressEdited);
    addressBox->installEventFilter(this);
    const std::pair<QToolButton*, void (AddressBar::*)()> asks[] = {
        {webBackButton, &AddressBar::backAsked},
        {webNextButton, &AddressBar::nextAsked},
        {refreshPageButton, &AddressBar::refreshAsked},
        {homeButton, &AddressBar::homeAsked},
        {goButton, &AddressBar::goAsked},
        {stopButton, &AddressBar::stopAsked},
        {setHomeButton, &AddressBar::setHomeAsked},
        {addToBatchButton, &AddressBar::addToBatchAsked},
        {favouritesButton, &AddressBar::favouritesAsked},
        {addFavouriteButton, &AddressBar::addFavouriteAsked},
        {editFavouritesButton, &AddressBar::favouritesHelpAsked},
    };
    for (const auto& [button, signal] : asks)
        connect(button, &QToolButton::clicked, this, [this, signal] { emit (this->*signal)(); });
}

QString AddressBar::address() const
{
    return addressBox->text();
}

void AddressBar::setAddress(const QString& address)
{
    addressBox->setText(address);
}

void AddressBar::focusAddress()
{
    addressBox->setFocus();
}

QRect AddressBar::addressArea() const
{
    return QRect(addressBox->mapTo(window(), QPoint(0, 0)), addressBox->size());
}

void AddressBar::enableWebSteps()
{
    webBackButton->setEnabled(true);
    webNextButton->setEnabled(true);
}

void AddressBar::enableFavouritesHelp(bool enabled)
{
    editFavouritesButton->setEnabled(enabled);
}

bool AddressBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == addressBox && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        emit historyAsked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
