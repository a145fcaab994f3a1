// A picture is handed to the desktop's mail program as a mailto: address; a
// stand-in handler takes the desktop's place, so nothing is launched.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWebEngineView>

#include "platform/picturemail.h"
#include "platform/webview.h"
#include "testenv.h"

namespace {

// Qt calls the handler by its slot's name, so open has to stay a slot and the class needs
// Q_OBJECT. The addresses are kept in the order they arrive.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    // Qt keeps a plain pointer to the handler, so it has to be unregistered before the object
    // goes.
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST(PictureMail, DesktopGetsAnEncodedMailtoAddress)
{
    MailCatcher catcher;
    // "&", "#" and "?" have meanings of their own in an address, and the space may not stand there
    // as it is; unescaped, they would cut the name or split it into fields.
    const QString path = QStringLiteral("/home/me/clpcache/a&b #1?.gif");
    ASSERT_TRUE(platform::mailPicture(path));
    ASSERT_EQ(catcher.urls.size(), 1);
    const QUrl mail = catcher.urls[0];
    EXPECT_EQ(mail.scheme(), "mailto");
    // No recipient is filled in.
    EXPECT_TRUE(mail.path().isEmpty());
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2); // "&" in the name makes no third field
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "a&b #1?.gif");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), path);
}

// Goes the whole way from a page on screen to the mail address: load the page, right-click its
// picture, run the menu's action and read what the handler caught.
TEST(PictureMail, PagePicturesMenuOffersTheMail)
{
    QTemporaryDir dir;
    const QString picture = dir.path() + "/my pic#1.png";
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString page = dir.path() + "/page.html";
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The encoded address turns "#" into %23; otherwise the browser would take the rest of the
    // name as a fragment and find no picture.
    file.write("<html><body style='margin:0'><img src='" + QUrl::fromLocalFile(picture).toEncoded()
               + "' width=200 height=200></body></html>");
    file.close();

    MailCatcher catcher;
    platform::WebView view;
    view.setOffersPictureMail(true);
    view.resize(400, 300);
    view.show();
    bool completed = false;
    QObject::connect(&view, &platform::WebView::navigateComplete, [&](const QUrl&, bool ok) { completed = ok; });
    view.navigate(page);
    ASSERT_TRUE(testenv::waitUntil([&] { return completed; }, 30000));
    // The condition is never true, so this simply lets events run for half a second; a finished
    // load does not mean the page is already drawn and taking clicks.
    testenv::waitUntil([] { return false; }, 500);

    // The web view takes mouse input in an inner widget, its focus proxy, so a click sent to the
    // view itself would not reach the page.
    QWidget* surface = view.view()->focusProxy();
    ASSERT_NE(surface, nullptr);
    QAction* mail = nullptr;
    // A click may come too early to open a menu, so it is tried up to five times with two seconds
    // for each.
    for (int attempt = 0; attempt < 5 && !mail; ++attempt) {
        // The picture covers 200 by 200 pixels from the page's corner, as the margin is 0, so this
        // point lies on it.
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(50, 50));
        testenv::waitUntil([&] {
            for (QMenu* menu : view.findChildren<QMenu*>())
                if ((mail = menu->findChild<QAction*>("SendPictureAsEmail")))
                    return true;
            return false;
        }, 2000);
    }
    ASSERT_NE(mail, nullptr);
    mail->trigger();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(QUrlQuery(catcher.urls[0]).queryItemValue("body", QUrl::FullyDecoded), picture);
}

#include "picturemail_test.moc"
