// The web engine's side of the web view, built as a module of its own (see
// engine.h). Pages report to the program by assigning window.status; injected
// scripts turn each assignment into an event.
#include "platform/webengine/engine.h"

#include <QFileInfo>
#include <QMenu>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>
#include <utility>

namespace platform::webengine {

namespace {

// Pages tell the program what they want by assigning window.status. Browsers
// no longer show that property, so a script in the page's own world notes each
// assignment with an event, and a second script, in a world of its own that no
// page script can reach, passes the text on as a console message together with
// the address of the page that set it. That message carries a secret of this
// view, so a page that writes a look-alike message to the console is ignored;
// the address is the frame's own, so no page can claim to be another.
const char* kStatusHook = R"JS(
(function () {
  var native = Object.getOwnPropertyDescriptor(window, 'status');
  Object.defineProperty(window, 'status', {
    configurable: true,
    get: function () { return native.get.call(window); },
    set: function (v) {
      native.set.call(window, v);
      window.dispatchEvent(new Event('quill-status'));
    }
  });
})();
)JS";

// %1 is the view's secret. A page on its way out (before unload, page hide,
// unload) no longer speaks for itself. Its title is passed on the same way, so
// the program knows which page gave it.
const char* kStatusRelay = R"JS(
(function () {
  var leaving = false;
  window.addEventListener('beforeunload', function () {
    leaving = true;
    setTimeout(function () { leaving = false; }, 0);
  }, true);
  window.addEventListener('pagehide', function () { leaving = true; }, true);
  window.addEventListener('unload', function () { leaving = true; }, true);
  window.addEventListener('pageshow', function () { leaving = false; }, true);
  window.addEventListener('quill-status', function () {
    if (!leaving)
      console.log('\u0001quill-status:%1\n' + location.href + '\n' + String(window.status));
  }, true);
  var title = null;
  new MutationObserver(function () {
    if (leaving || document.title === title)
      return;
    title = document.title;
    console.log('\u0001quill-title:%1\n' + location.href + '\n' + title);
  }).observe(document, {subtree: true, childList: true, characterData: true});
})();
)JS";

const QString kStatusMarker = QStringLiteral("\x01quill-status:");
const QString kTitleMarker = QStringLiteral("\x01quill-title:");

QString newSecret()
{
    QString secret;
    for (int i = 0; i < 4; ++i)
        secret += QString::number(QRandomGenerator::system()->generate64(), 36);
    return secret;
}

QWebEngineScript statusScript(const char* name, const QString& source, quint32 world)
{
    QWebEngineScript script;
    script.setName(QString::fromLatin1(name));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(false);
    return script;
}

class BridgePage : public QWebEnginePage {
public:
    BridgePage(const Events& events, QObject* parent) : QWebEnginePage(parent), events_(events)
    {
        const QString secret = newSecret();
        statusMarker_ = kStatusMarker + secret + QLatin1Char('\n');
        titleMarker_ = kTitleMarker + secret + QLatin1Char('\n');
        scripts().insert(statusScript("quill-status-hook", QString::fromLatin1(kStatusHook),
                                      QWebEngineScript::MainWorld));
        scripts().insert(statusScript("quill-status-relay", QString::fromLatin1(kStatusRelay).arg(secret),
                                      QWebEngineScript::ApplicationWorld));
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override
    {
        const bool status = message.startsWith(statusMarker_);
        if (!status && !message.startsWith(titleMarker_))
            return;
        const qsizetype start = (status ? statusMarker_ : titleMarker_).size();
        const qsizetype end = message.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            return;
        const QUrl page(message.mid(start, end - start));
        if (status)
            events_.statusText(message.mid(end + 1), page);
        else
            events_.pageTitle(message.mid(end + 1), page);
    }

    // Whether a page may show other local files, or pictures from the
    // network, is settled as its document is made, so it is set here, before
    // each page of the main frame comes: only the owner's own pages may, and
    // no page both. While either is on, no local page loads into a frame,
    // where it could use that.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        QWebEngineSettings* settings = this->settings();
        if (!isMainFrame)
            return !(url.isLocalFile() && (settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls) ||
                                           settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls)));
        if (!events_.mayNavigate(url))
            return false;
        const bool localFiles = events_.isOwnPage(url);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, localFiles);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                               !localFiles && events_.showsRemotePictures(url));
        return true;
    }

private:
    const Events& events_;
    QString statusMarker_, titleMarker_; // the markers with this view's secret
};

class EngineView final : public Engine {
public:
    EngineView(QWidget* parent, Events events) : events_(std::move(events)), view_(new QWebEngineView(parent))
    {
        page_ = new BridgePage(events_, view_);
        view_->setPage(page_);
        view_->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(view_, &QWidget::customContextMenuRequested, view_,
                         [this](const QPoint& at) { showContextMenu(at); });
        QObject::connect(page_, &QWebEnginePage::titleChanged, view_,
                         [this](const QString& title) { events_.titleChanged(title); });
        QObject::connect(page_, &QWebEnginePage::loadStarted, view_, [this] { events_.loadStarted(); });
        QObject::connect(page_, &QWebEnginePage::loadFinished, view_, [this](bool ok) { events_.loadFinished(ok); });

        // A local page reads no other local file and nothing from the network;
        // only the owner's own pages show local files (acceptNavigationRequest).
        QWebEngineSettings* settings = page_->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);

        QObject::connect(page_->profile(), &QWebEngineProfile::downloadRequested, view_,
                         [this](QWebEngineDownloadRequest* request) {
                             if (request->page() == page_)
                                 askForDownload(request);
                         });
    }

    ~EngineView() override { delete view_.data(); }

    QWidget* widget() const override { return view_; }
    void load(const QUrl& url) override { view_->setUrl(url); }
    void back() override { view_->back(); }
    void forward() override { view_->forward(); }
    void reload() override { view_->reload(); }
    void stop() override { view_->stop(); }
    QUrl url() const override { return view_->url(); }
    QUrl committedUrl() const override { return view_->history()->currentItem().url(); }
    QString title() const override { return view_->title(); }

private:
    void showContextMenu(const QPoint& at)
    {
        QMenu* menu = view_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QWebEngineContextMenuRequest* request = view_->lastContextMenuRequest();
        if (events_.offersPictureMail() && request
            && request->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage
            && request->mediaUrl().isLocalFile()) {
            const QString path = request->mediaUrl().toLocalFile();
            QAction* mail = menu->addAction(QObject::tr("Send Picture as E-mail"));
            mail->setObjectName(QStringLiteral("SendPictureAsEmail"));
            QObject::connect(mail, &QAction::triggered, menu, [this, path] { events_.mailPicture(path); });
        }
        menu->popup(view_->mapToGlobal(at));
    }

    // A page saves nothing unasked: the user names the file, or the download
    // is refused. While one question is open, further downloads are refused,
    // so a page cannot stack up dialogs.
    void askForDownload(QWebEngineDownloadRequest* request)
    {
        if (askingForDownload_) {
            request->cancel();
            return;
        }
        askingForDownload_ = true;
        const QString target = events_.askDownloadTarget(request->suggestedFileName());
        askingForDownload_ = false;
        if (target.isEmpty()) {
            request->cancel();
            return;
        }
        const QFileInfo file(target);
        request->setDownloadDirectory(file.absolutePath());
        request->setDownloadFileName(file.fileName());
        QObject::connect(request, &QWebEngineDownloadRequest::isFinishedChanged, view_, [this, request] {
            if (request->state() == QWebEngineDownloadRequest::DownloadCompleted)
                events_.downloadComplete(request->downloadDirectory() + "/" + request->downloadFileName());
        });
        request->accept();
    }

    Events events_;
    QPointer<QWebEngineView> view_;
    BridgePage* page_ = nullptr;
    bool askingForDownload_ = false;
};

} // namespace

} // namespace platform::webengine

QT_BEGIN_NAMESPACE
// Qt's own setter of the context every OpenGL context of the program shares
// with; the web engine reads it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

// The web engine draws through an OpenGL context that it shares with the
// views. Qt makes that context as the application starts when it is told to
// beforehand, which would load the OpenGL libraries at every start of the
// program, web page or not; it is made here, before the first view, instead.
// It lives as long as the program.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

extern "C" Q_DECL_EXPORT platform::webengine::Engine* quillMakeWebEngine(QWidget* parent,
                                                                         platform::webengine::Events events)
{
    shareOpenGLContexts();
    // A view that draws through the graphics card makes Qt give the window
    // that holds it a new native window the first time it shows a page; the
    // windows kept above the old one would then lie under the new one. The
    // view draws with Qt Quick's own painter, and every window keeps the native
    // window it was made with.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return new platform::webengine::EngineView(parent, std::move(events));
}
