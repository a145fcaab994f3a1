/*
 * Turns the row's clicks into signals of the bar and runs the drop-down of typed addresses. Enter
 * in the address box puts the text into the history file and then reports it. The drop-down is an
 * editable text over that same file: it is read afresh at each opening, one address to a line, and
 * written back on closing if it was changed. The event filter carries the keys, clicks and focus
 * changes that open it, pick from it and close it.
 */
#include "browser/address_bar.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolButton>

#include "app/buttonicons.h"
#include "browser/addressbox.h"
#include "browser/browser_buttons.h"
#include "browser/savelines.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/named.h"
#include "platform/localfiles.h"

using browserbuttons::toolButton;

namespace {

QString historyFile()
{
    // The folder and the name are joined with no separator, so the folder has to end in one.
    return platform::programFolder() + QStringLiteral("Favs/dropdown.txt");
}

} // namespace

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
    // Outside the row's layout, so it is placed by hand at each opening. Hidden explicitly, as a
    // child made before its window is shown would otherwise appear with it.
    addressHistory = platform::ui::named(new QPlainTextEdit(window()), QStringLiteral("addressHistory"));
    addressHistory->setLineWrapMode(QPlainTextEdit::NoWrap);
    addressHistory->hide();

    connect(addressBox, &QLineEdit::returnPressed, this, &AddressBar::enterAddress);
    // textChanged also fires when setAddress or a pick from the history changes the text, not just
    // on typing.
    connect(addressBox, &QLineEdit::textChanged, this, &AddressBar::addressEdited);
    addressBox->installEventFilter(this);
    addressHistory->installEventFilter(this);
    // A scrolling text gets its mouse events through the viewport, but keys and focus changes
    // itself, so both are watched.
    addressHistory->viewport()->installEventFilter(this);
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
        openAddressHistory();
        return true;
    }
    if (addressBoxEvent(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void AddressBar::enterAddress()
{
    // Read once, so that the history and the signal get the same text. The signal goes out even if
    // saving fails.
    const QString typed = address();
    saveToHistory(typed);
    emit addressEntered(typed);
}

bool AddressBar::saveToHistory(const QString& address)
{
    const QString file = historyFile();
    QStringList history;
    if (platform::localPathExists(file)) {
        const std::optional<QStringList> read = platform::readLines(file, platform::LineText::Names);
        if (!read) {
            // Writing now would lose the addresses the file holds.
            platform::ui::messageBox(window(), tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
            return false;
        }
        history = *read;
    }
    return saveLines(window(), file, withNewestAddress(history, address));
}

void AddressBar::openAddressHistory()
{
    addressHistory->clear();
    const QString file = historyFile();
    if (platform::localPathExists(file)) {
        const std::optional<QStringList> read = platform::readLines(file, platform::LineText::Names);
        if (!read) {
            platform::ui::messageBox(window(), tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
            // The drop-down stays hidden, so no closing can write its emptied text over the file.
            return;
        }
        addressHistory->setPlainText(read->join(QLatin1Char('\n')));
    }
    addressHistory->moveCursor(QTextCursor::Start);
    // Closing saves only a modified document, and loading must not count as a change.
    addressHistory->document()->setModified(false);
    const QRect box = addressArea();
    // QRect's bottom is its last row: a box at top 40 and 22 high ends at 61, so the list starts
    // at 62. A box 200 wide still gets a list 300 wide.
    addressHistory->setGeometry(box.left(), box.bottom() + 1, qMax(box.width(), 300), 160);
    addressHistory->show();
    addressHistory->raise();
    addressHistory->setFocus();
}

void AddressBar::pickHistoryLine()
{
    setAddress(addressHistory->textCursor().block().text());
}

void AddressBar::closeAddressHistory(bool clear)
{
    // Makes a repeated call harmless, such as the loss of focus after Enter or Escape has closed
    // the list. isHidden asks about the list itself, so changes are still saved when only its
    // window is hidden.
    if (addressHistory->isHidden())
        return;
    addressHistory->hide(); // before the write: a message box would take the focus again
    if (addressHistory->document()->isModified()) {
        const QString text = addressHistory->toPlainText();
        // Splitting an empty text would give one empty line instead of none. The length limit is
        // not applied here but when the next address is entered.
        saveLines(window(), historyFile(), text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    }
    if (clear)
        addressHistory->clear();
}

bool AddressBar::addressBoxEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == addressHistory->viewport()) {
        // The press has already moved the cursor to the clicked line.
        if (type == QEvent::MouseButtonRelease)
            pickHistoryLine();
        return false;
    }
    if (watched != addressHistory)
        return false;
    if (type == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // Picks the line into the box without reporting it as entered; that takes another Enter in
        // the box. Returning true keeps the key from breaking the line in two.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickHistoryLine();
            closeAddressHistory(false);
            focusAddress();
            return true;
        // Changes to the list are saved here too, and an address already picked with the arrows
        // stays in the box.
        case Qt::Key_Escape:
            closeAddressHistory(true);
            focusAddress();
            return true;
        default:
            return false;
        }
    }
    // The filter sees a press before the text has moved its cursor, so the line is picked on
    // release. The release of the Down that opened the list also arrives here and picks the first
    // line, the newest address.
    if (type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            pickHistoryLine();
        return false;
    }
    if (type == QEvent::FocusOut)
        closeAddressHistory(false);
    return false;
}
