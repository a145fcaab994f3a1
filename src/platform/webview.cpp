#include "platform/webview.h"

#include <QFileInfo>
#include <QMenu>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

#include "platform/picturemail.h"
#include "platform/ui/filedialog.h"

namespace platform {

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
// unload) no longer speaks for itself.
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
})();
)JS";

const QString kStatusMarker = QStringLiteral("\x01quill-status:");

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
    BridgePage(WebView* owner, QObject* parent) : QWebEnginePage(parent), owner_(owner)
    {
        const QString secret = newSecret();
        marker_ = kStatusMarker + secret + QLatin1Char('\n');
        scripts().insert(statusScript("quill-status-hook", QString::fromLatin1(kStatusHook),
                                      QWebEngineScript::MainWorld));
        scripts().insert(statusScript("quill-status-relay", QString::fromLatin1(kStatusRelay).arg(secret),
                                      QWebEngineScript::ApplicationWorld));
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override
    {
        if (!message.startsWith(marker_))
            return;
        const qsizetype end = message.indexOf(QLatin1Char('\n'), marker_.size());
        if (end < 0)
            return;
        emit owner_->statusTextChanged(message.mid(end + 1), QUrl(message.mid(marker_.size(), end - marker_.size())));
    }

    // Whether a page may show other local files is settled as its document
    // is made, so it is set here, before each page of the main frame comes:
    // only the owner's own pages may. While it is on, no local page loads
    // into a frame, where it could use that.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        QWebEngineSettings* settings = this->settings();
        if (!isMainFrame)
            return !(url.isLocalFile() && settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
        bool cancel = false;
        emit owner_->beforeNavigate(url, &cancel);
        if (!cancel)
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, owner_->isOwnPage(url));
        return !cancel;
    }

private:
    WebView* owner_;
    QString marker_; // the marker and this view's secret
};

} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The web engine starts its helper processes and allocates its caches with
// the first view, so the view is made when this one is first shown or used,
// not with the window that holds it.
QWebEngineView* WebView::view() const
{
    if (!view_)
        const_cast<WebView*>(this)->makeView();
    return view_;
}

void WebView::showEvent(QShowEvent* event)
{
    view();
    QWidget::showEvent(event);
}

void WebView::makeView()
{
    view_ = new QWebEngineView(this);
    auto* page = new BridgePage(this, view_);
    view_->setPage(page);
    layout()->addWidget(view_);

    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = view_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QWebEngineContextMenuRequest* request = view_->lastContextMenuRequest();
        if (offersPictureMail_ && request && request->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage
            && request->mediaUrl().isLocalFile()) {
            const QString path = request->mediaUrl().toLocalFile();
            QAction* mail = menu->addAction(tr("Send Picture as E-mail"));
            mail->setObjectName(QStringLiteral("SendPictureAsEmail"));
            connect(mail, &QAction::triggered, menu, [path] { mailPicture(path); });
        }
        menu->popup(view_->mapToGlobal(at));
    });

    connect(page, &QWebEnginePage::titleChanged, this, &WebView::titleChanged);
    connect(page, &QWebEnginePage::loadStarted, this, [this] { busy_ = true; });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        busy_ = false;
        emit navigateComplete(view_->url(), ok);
        notedPageDone();
    });

    // A local page reads no other local file and nothing from the network;
    // only the owner's own pages show local files (acceptNavigationRequest).
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);

    connect(page->profile(), &QWebEngineProfile::downloadRequested, this,
            [this, page](QWebEngineDownloadRequest* request) {
                if (request->page() == page)
                    askForDownload(request);
            });

    if (!pending_.isEmpty()) {
        loadingNoted_ = true;
        // Connected after the owner's handlers, so a refusal is known here;
        // a refused page never finishes loading.
        connect(this, &WebView::beforeNavigate, this, [this](const QUrl&, bool* cancel) {
            if (*cancel && loadingNoted_)
                QMetaObject::invokeMethod(this, &WebView::notedPageDone, Qt::QueuedConnection);
        });
        view_->setUrl(std::exchange(pending_, QUrl()));
    }
}

void WebView::notedPageDone()
{
    if (!loadingNoted_)
        return;
    loadingNoted_ = false;
    if (!afterNoted_.isEmpty()) {
        busy_ = true;
        view_->setUrl(std::exchange(afterNoted_, QUrl()));
    }
}

// A page saves nothing unasked: the user names the file, or the download is
// refused. While one question is open, further downloads are refused, so a
// page cannot stack up dialogs.
void WebView::askForDownload(QWebEngineDownloadRequest* request)
{
    if (askingForDownload_) {
        request->cancel();
        return;
    }
    askingForDownload_ = true;
    ui::FileDialogOptions options;
    options.confirmOverwrite = true;
    options.changeCurrentFolder = false;
    const QString target = ui::getSaveFileName(this, tr("Save Download As"), request->suggestedFileName(),
                                               QStringLiteral("All files (*)|*"), nullptr, options);
    askingForDownload_ = false;
    if (target.isEmpty()) {
        request->cancel();
        return;
    }
    const QFileInfo file(target);
    request->setDownloadDirectory(file.absolutePath());
    request->setDownloadFileName(file.fileName());
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, request] {
        if (request->state() == QWebEngineDownloadRequest::DownloadCompleted)
            emit downloadComplete(request->downloadDirectory() + "/" + request->downloadFileName());
    });
    request->accept();
}

WebView::~WebView() = default;

namespace {

QUrl addressUrl(const QString& addressOrPath)
{
    if (QFileInfo(addressOrPath).isAbsolute() && QFileInfo::exists(addressOrPath))
        return QUrl::fromLocalFile(addressOrPath);
    return QUrl::fromUserInput(addressOrPath);
}

} // namespace

void WebView::navigate(const QString& addressOrPath)
{
    const QUrl url = addressUrl(addressOrPath);
    busy_ = true;
    view();
    if (loadingNoted_)
        afterNoted_ = url;
    else
        view_->setUrl(url);
}

void WebView::navigateWhenShown(const QString& addressOrPath)
{
    if (view_) {
        navigate(addressOrPath);
        return;
    }
    pending_ = addressUrl(addressOrPath);
    busy_ = true;
}

// Before the view exists there is no page, no history and nothing loading
// (a noted page loads when the view is made).
void WebView::goBack()
{
    if (view_)
        view_->back();
}

void WebView::goForward()
{
    if (view_)
        view_->forward();
}

void WebView::refresh()
{
    if (view_)
        view_->reload();
}

void WebView::stop()
{
    afterNoted_.clear();
    if (view_)
        view_->stop();
    busy_ = false;
}

bool WebView::busy() const { return busy_; }
QUrl WebView::location() const
{
    if (!afterNoted_.isEmpty())
        return afterNoted_;
    return view_ ? view_->url() : pending_;
}
QUrl WebView::committedLocation() const { return view_ ? view_->history()->currentItem().url() : QUrl(); }
QString WebView::locationName() const { return view_ ? view_->title() : QString(); }

} // namespace platform
