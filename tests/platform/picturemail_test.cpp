// A picture is handed to the desktop's mail program as a mailto: address; a
// stand-in handler takes the desktop's place, so nothing is launched.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrlQuery>

#include "platform/picturemail.h"

namespace {

class MailCatcher : public QObject {
    Q_OBJECT
public:
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST(PictureMail, DesktopGetsAnEncodedMailtoAddress)
{
    MailCatcher catcher;
    const QString path = QStringLiteral("/home/me/clpcache/a&b #1?.gif");
    ASSERT_TRUE(platform::mailPicture(path));
    ASSERT_EQ(catcher.urls.size(), 1);
    const QUrl mail = catcher.urls[0];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_TRUE(mail.path().isEmpty());
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2); // "&" in the name makes no third field
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "a&b #1?.gif");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), path);
}

#include "picturemail_test.moc"
