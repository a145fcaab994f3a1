// The address box with its drop-down of typed addresses, "Go to url", the
// favourites page, and what the window does as the web view navigates.
#include "browser/image_browser.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include "browser/addressbox.h"
#include "browser/favourites.h"
#include "platform/linelistbox.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"

namespace {

QString historyFile()
{
    return platform::programFolder() + QStringLiteral("Favs/dropdown.txt");
}

QString favouritesFile()
{
    return platform::programFolder() + QStringLiteral("Favs/fav001.html");
}

QString favouritesHelpFile()
{
    return platform::programFolder() + QStringLiteral("Favs/howtofav001.htm");
}

} // namespace

void ImageBrowser::connectAddressBox()
{
    auto click = [this](QToolButton* button, void (ImageBrowser::*handler)()) {
        connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    connect(edit1, &QLineEdit::returnPressed, this, &ImageBrowser::edit1Enter);
    connect(edit1, &QLineEdit::textChanged, this, &ImageBrowser::edit1Change);
    edit1->installEventFilter(this);
    AddressHistory->installEventFilter(this);
    AddressHistory->viewport()->installEventFilter(this);
    click(SpeedButton35, &ImageBrowser::SpeedButton35Click);
    click(SpeedButton43, &ImageBrowser::SpeedButton43Click);
    click(SpeedButton44, &ImageBrowser::SpeedButton44Click);
    click(Button2, &ImageBrowser::Button2Click);
    click(Button3, &ImageBrowser::Button3Click);
    click(EditFavbut, &ImageBrowser::EditFavbutClick);

    connect(WebBrowser1, &platform::WebView::titleChanged, this, &ImageBrowser::WebBrowser1TitleChange);
    connect(WebBrowser1, &platform::WebView::beforeNavigate, this,
            [this](const QUrl& target, bool*) { WebBrowser1BeforeNavigate2(target); });
    connect(WebBrowser1, &platform::WebView::navigateComplete, this, [this](const QUrl&, bool ok) {
        WebBrowser1NavigateComplete2();
        WebBrowser1DownloadComplete(ok);
    });
    connect(updateLimit_, &QTimer::timeout, this, &ImageBrowser::updateCheckTimedOut);
}

void ImageBrowser::selectWebViewOnly()
{
    {
        const QSignalBlocker quiet(RadioButton1); // its handler would write a picture page
        RadioButton1->setChecked(true);
    }
    viewSwitch();
}

void ImageBrowser::edit1Enter()
{
    typedaddress = edit1->text();
    savethelink(typedaddress);
    loadlink(typedaddress);
}

bool ImageBrowser::savethelink(const QString& address)
{
    const QString file = historyFile();
    QStringList history;
    if (QFileInfo::exists(file)) {
        const std::optional<QStringList> read = platform::readLines(file);
        if (!read) {
            // Writing now would lose the addresses the file holds.
            platform::ui::messageBox(this, tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
            return false;
        }
        history = *read;
    }
    return saveLines(file, withNewestAddress(history, address));
}

void ImageBrowser::loadlink(const QString& address)
{
    if (address.size() < 3)
        return;
    gobrowser(address);
    selectWebViewOnly();
}

void ImageBrowser::loadthelink()
{
    AddressHistory->clear();
    const QString file = historyFile();
    if (QFileInfo::exists(file)) {
        const std::optional<QStringList> read = platform::readLines(file);
        if (!read) {
            platform::ui::messageBox(this, tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
            return;
        }
        AddressHistory->setPlainText(read->join(QLatin1Char('\n')));
    }
    AddressHistory->moveCursor(QTextCursor::Start);
    AddressHistory->document()->setModified(false);
    const QPoint under = edit1->mapTo(this, QPoint(0, edit1->height()));
    AddressHistory->setGeometry(under.x(), under.y(), qMax(edit1->width(), 300), 160);
    AddressHistory->show();
    AddressHistory->raise();
    AddressHistory->setFocus();
}

void ImageBrowser::pickHistoryLine()
{
    edit1->setText(AddressHistory->textCursor().block().text());
}

void ImageBrowser::closeAddressHistory(bool clear)
{
    if (AddressHistory->isHidden())
        return;
    AddressHistory->hide(); // before the write: a message box would take the focus again
    if (AddressHistory->document()->isModified()) {
        const QString text = AddressHistory->toPlainText();
        saveLines(historyFile(), text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    }
    if (clear)
        AddressHistory->clear();
}

bool ImageBrowser::addressBoxEvent(QObject* watched, QEvent* event)
{
    if (!AddressHistory)
        return false; // events that come while the window is still being built
    const QEvent::Type type = event->type();
    if (watched == edit1) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
            typedaddress = edit1->text();
            loadthelink();
            return true;
        }
        return false;
    }
    if (watched == AddressHistory->viewport()) {
        if (type == QEvent::MouseButtonRelease)
            pickHistoryLine();
        return false;
    }
    if (watched != AddressHistory)
        return false;
    if (type == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickHistoryLine();
            closeAddressHistory(false);
            edit1->setFocus();
            return true;
        case Qt::Key_Escape:
            closeAddressHistory(true);
            edit1->setFocus();
            return true;
        default:
            return false;
        }
    }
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

void ImageBrowser::edit1Change()
{
    urlpicture = 0;
    const QString file = addressFile(edit1->text());
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    if (isAddressPicture(file)) {
        urlpicture = 1;
        SpeedButton5->setEnabled(true);
        Label1->setText(file);
    } else {
        SpeedButton5->setEnabled(false);
    }
}

void ImageBrowser::SpeedButton35Click()
{
    const QString address = edit1->text();
    if (address.size() < 3)
        return;
    if (isWebAddress(address)) {
        gobrowser(address);
        selectWebViewOnly(); // the page of the address stays on show
        return;
    }
    const QString file = addressFile(address);
    if (QFileInfo(file).isFile())
        openthefile(file);
    if (RadioButton1->isChecked())
        RadioButton1Click(); // the picture page of the file just loaded
    else
        RadioButton1->setChecked(true);
}

void ImageBrowser::Button2Click()
{
    selectWebViewOnly();
    gobrowser(favouritesFile());
}

void ImageBrowser::Button3Click()
{
    const QString address = edit1->text();
    if (address.size() <= 2)
        return;
    const QString file = favouritesFile();
    Memo1->clear();
    if (QFileInfo::exists(file) && !Memo1->loadFromFile(file)) {
        platform::ui::messageBox(this, tr("Cannot open file \"%1\".").arg(file), tr("Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    for (const QString& line : favouriteLines(address))
        Memo1->addLine(line);
    saveLines(file, Memo1->lines());
    Memo1->clear();
}

void ImageBrowser::EditFavbutClick()
{
    const QString help = favouritesHelpFile();
    if (!QFileInfo::exists(help) && !saveLines(help, {favouritesHelpLine()}))
        return;
    selectWebViewOnly();
    gobrowser(help);
}

void ImageBrowser::WebBrowser1BeforeNavigate2(const QUrl& target)
{
    // A page still loading is given up by the engine itself once the next
    // navigation starts; stopping it here would stop the new one as well.
    lasttarget = target;
    SpeedButton3->setEnabled(true);
}

void ImageBrowser::WebBrowser1NavigateComplete2()
{
    const QString location = WebBrowser1->location().toString();
    edit1->setText(location);
    Label42->setText(location);
}
