#include "platform/webview.h"

#include <QFileInfo>
#include <QMenu>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "platform/picturemail.h"

namespace platform {

namespace {

// Pages tell the program what they want by assigning window.status. Browsers
// no longer show that property, so the injected script turns each assignment
// into a console message with this marker, which the page object picks up.
const QString kStatusMarker = QStringLiteral("\x01quill-status:");

const char* kStatusScript = R"JS(
(function () {
  var text = '';
  Object.defineProperty(window, 'status', {
    configurable: true,
    get: function () { return text; },
    set: function (v) { text = String(v); console.log('\u0001quill-status:' + text); }
  });
})();
)JS";

class BridgePage : public QWebEnginePage {
public:
    BridgePage(WebView* owner, QObject* parent) : QWebEnginePage(parent), owner_(owner) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override
    {
        if (message.startsWith(kStatusMarker))
            emit owner_->statusTextChanged(message.mid(kStatusMarker.size()));
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        bool cancel = false;
        emit owner_->beforeNavigate(url, &cancel);
        return !cancel;
    }

private:
    WebView* owner_;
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

    QWebEngineScript script;
    script.setName(QStringLiteral("quill-status-bridge"));
    script.setSourceCode(QString::fromLatin1(kStatusScript));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    page->scripts().insert(script);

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
    });

    QWebEngineProfile* profile = page->profile();
    connect(profile, &QWebEngineProfile::downloadRequested, this,
            [this, page](QWebEngineDownloadRequest* request) {
                if (request->page() != page)
                    return;
                connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this,
                        [this, request] {
                            if (request->state() == QWebEngineDownloadRequest::DownloadCompleted)
                                emit downloadComplete(request->downloadDirectory() + "/" +
                                                      request->downloadFileName());
                        });
                request->accept();
            });
}

WebView::~WebView() = default;

void WebView::navigate(const QString& addressOrPath)
{
    QUrl url;
    if (QFileInfo(addressOrPath).isAbsolute() && QFileInfo::exists(addressOrPath))
        url = QUrl::fromLocalFile(addressOrPath);
    else
        url = QUrl::fromUserInput(addressOrPath);
    busy_ = true;
    view()->setUrl(url);
}

// Before the view exists there is no page, no history and nothing loading.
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
    if (view_)
        view_->stop();
    busy_ = false;
}

bool WebView::busy() const { return busy_; }
QUrl WebView::location() const { return view_ ? view_->url() : QUrl(); }
QUrl WebView::committedLocation() const { return view_ ? view_->history()->currentItem().url() : QUrl(); }
QString WebView::locationName() const { return view_ ? view_->title() : QString(); }

} // namespace platform
