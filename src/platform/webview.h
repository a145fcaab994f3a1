// The embedded web browser: the web engine's view with the events the windows
// rely on. Pages report to the program by assigning window.status; an injected
// script turns each assignment into statusTextChanged. The engine is loaded
// when the first view is shown or used (platform/webengine/engine.h).
#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {

namespace webengine {
class Engine;
}

class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // An address or a local file path.
    void navigate(const QString& addressOrPath);
    // The same, but a view not made yet only notes the address and loads it
    // when it is first shown or used: a page nobody looks at yet does not
    // start the web engine.
    void navigateWhenShown(const QString& addressOrPath);
    void goBack();
    void goForward();
    void refresh();
    void stop();

    bool busy() const;
    QUrl location() const;
    // The address of the page on show. While another page loads, location()
    // already names that one; this stays with the page shown until the new
    // one replaces it.
    QUrl committedLocation() const;
    QString locationName() const; // the page title
    // The engine's view (a QWebEngineView), made on first use; a message in
    // its place when the web engine cannot be loaded.
    QWidget* view() const;

    // The pages the owner writes itself, which alone may show other local
    // files (their pictures). They must run no script but the view's own.
    void setOwnPages(std::function<bool(const QUrl&)> isOwn) { isOwnPage_ = std::move(isOwn); }
    bool isOwnPage(const QUrl& url) const { return isOwnPage_ && isOwnPage_(url); }

    // The local pages the owner writes that list pictures from the network,
    // which alone of the local pages may load them. They must run no script
    // but the view's own; they get no access to other local files from this.
    void setRemotePicturePages(std::function<bool(const QUrl&)> shows) { showsRemotePictures_ = std::move(shows); }
    bool showsRemotePictures(const QUrl& url) const { return showsRemotePictures_ && showsRemotePictures_(url); }

    // Pictures of local files get "Send Picture as E-mail" in their menu.
    void setOffersPictureMail(bool on) { offersPictureMail_ = on; }

signals:
    // page: the address of the page that set the text, as the engine knows
    // it; a page cannot give another's. Nothing is reported from a page that
    // is being left, nor from its frames.
    void statusTextChanged(const QString& text, const QUrl& page);
    void titleChanged(const QString& title);
    // The same title with the address of the page that set it, as the engine
    // knows it; nothing from a page that is being left.
    void pageTitleChanged(const QString& title, const QUrl& page);
    // Emitted before a navigation starts; setting *cancel stops it.
    void beforeNavigate(const QUrl& url, bool* cancel);
    void navigateComplete(const QUrl& url, bool ok);
    void downloadComplete(const QString& path);
    // The user cancelled a download of this page, and the page asked for
    // another: it and every further one are refused unasked until the user
    // goes to another page. Emitted once for each such cancel.
    void downloadsRefused();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString askDownloadTarget(const QString& suggestedName);
    void makeView();

    std::unique_ptr<webengine::Engine> engine_;
    QWidget* view_ = nullptr;
    std::function<bool(const QUrl&)> isOwnPage_;
    std::function<bool(const QUrl&)> showsRemotePictures_;
    bool busy_ = false;
    bool offersPictureMail_ = false;
    // After a cancelled download, the page's further downloads are refused
    // without a question, so a page cannot keep the question up for ever.
    // Only the user's own navigation ends that.
    bool refusingDownloads_ = false;
    bool refusalSaid_ = false;
    void userNavigates();
    QUrl pending_; // noted by navigateWhenShown for the view to come
    // While the noted page loads, a later address waits for it, so the noted
    // page is in the history before it, as when it loaded long before.
    bool loadingNoted_ = false;
    QUrl afterNoted_;
    void notedPageDone();

};

} // namespace platform
