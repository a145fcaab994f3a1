// What the web view asks of the web engine, and what the engine tells it. The
// engine lives in a module of its own that is loaded when the first web view
// is shown, so a start of the program that shows no web page never loads the
// web engine's libraries. Nothing here may name a web engine type: the program
// itself is not linked against them.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace platform::webengine {

struct Events {
    // text: what the page assigned to window.status; page: the address of
    // the page that set it, as the engine knows it.
    std::function<void(const QString& text, const QUrl& page)> statusText;
    std::function<void(const QString& title)> titleChanged;
    // The title as the page that set it reports it, with that page's address;
    // nothing from a page on its way out.
    std::function<void(const QString& title, const QUrl& page)> pageTitle;
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
    // Asked before a page of the main frame loads; false refuses it.
    std::function<bool(const QUrl& url)> mayNavigate;
    // Whether a page may show other local files (the owner's own pages).
    std::function<bool(const QUrl& url)> isOwnPage;
    // Whether a local page may show pictures from the network (pages the
    // owner writes that list such pictures).
    std::function<bool(const QUrl& url)> showsRemotePictures;
    // Whether pictures of local files get "Send Picture as E-mail".
    std::function<bool()> offersPictureMail;
    std::function<void(const QString& path)> mailPicture;
    // The file a download goes to, chosen by the user; empty refuses it.
    std::function<QString(const QString& suggestedName)> askDownloadTarget;
    std::function<void(const QString& path)> downloadComplete;
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual QWidget* widget() const = 0; // the engine's view, a child of the parent given
    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    virtual QUrl committedUrl() const = 0; // of the page on show
    virtual QString title() const = 0;
};

// The module's one entry point, found by this name.
using MakeEngine = Engine* (*)(QWidget* parent, Events events);
inline constexpr const char kMakeEngineSymbol[] = "quillMakeWebEngine";

} // namespace platform::webengine
