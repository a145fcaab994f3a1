/*
 * Wraps the web engine in a widget that creates it on first use. Until then an address may be
 * parked in pending_; makeView builds the engine, wires its callbacks to this widget's signals and
 * starts the parked page. An address asked for while that page loads waits in afterNoted_ and is
 * started by notedPageDone. If the engine cannot be had, a label takes the view's place and
 * engine_ stays null, so code here tests engine_, not view_, before it uses the engine. Download
 * refusals last until the user navigates.
 */
#include "platform/webview.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

#include "platform/loadedmodule.h"
#include "platform/picturemail.h"
#include "platform/ui/filedialog.h"
#include "platform/webengine/engine.h"
#include "platform/localfiles.h"
#include "platform/localnames.h"

namespace platform {

namespace {

// Looks the factory function up by symbol name in the engine's module and casts it to its real
// type. A null result means failure, and the text left in failure goes into the label that
// makeView shows.
webengine::MakeEngine engineMaker(QString* failure)
{
    return reinterpret_cast<webengine::MakeEngine>(moduleEntry(QStringLiteral("libquill_webengine.so"),
                                                               QStringLiteral(QUILL_WEBENGINE_MODULE),
                                                               webengine::kMakeEngineSymbol, failure));
}

} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The web engine starts its helper processes and allocates its caches with
// the first view, so the view is made when this one is first shown or used,
// not with the window that holds it.
QWidget* WebView::view() const
{
    // Callers such as navigate rely on this side effect: view() is called for the creation as much
    // as for the pointer.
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
    QString failure;
    const webengine::MakeEngine make = engineMaker(&failure);
    if (!make) {
        auto* message = new QLabel(tr("The web browser cannot start: %1").arg(failure), this);
        message->setObjectName(QStringLiteral("webEngineMissing"));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        view_ = message;
        layout()->addWidget(view_);
        // navigate or navigateWhenShown may have set busy_ already, and with no engine no
        // loadFinished will come to clear it.
        busy_ = false;
        return;
    }
    webengine::Events events;
    events.statusText = [this](const QString& text, const QUrl& page) { emit statusTextChanged(text, page); };
    events.titleChanged = [this](const QString& title) { emit titleChanged(title); };
    events.pageTitle = [this](const QString& title, const QUrl& page) { emit pageTitleChanged(title, page); };
    events.loadStarted = [this] { busy_ = true; };
    events.loadFinished = [this](bool ok) {
        // Cleared before the signal, so handlers of navigateComplete see an idle view.
        // notedPageDone comes last because it may start the waiting page and set busy_ again.
        busy_ = false;
        emit navigateComplete(engine_->url(), ok);
        notedPageDone();
    };
    events.mayNavigate = [this](const QUrl& url) {
        // Handlers write through the pointer while emit runs, so the answer is ready on the next
        // line. With no handler connected, cancel stays false and the navigation goes ahead.
        bool cancel = false;
        emit beforeNavigate(url, &cancel);
        return !cancel;
    };
    events.isOwnPage = [this](const QUrl& url) { return isOwnPage(url); };
    events.showsRemotePictures = [this](const QUrl& url) { return showsRemotePictures(url); };
    events.offersPictureMail = [this] { return offersPictureMail_; };
    events.mailPicture = [](const QString& path) { mailPicture(path); };
    events.askDownloadTarget = [this](const QString& suggested) { return askDownloadTarget(suggested); };
    events.downloadComplete = [this](const QString& path) { emit downloadComplete(path); };
    engine_.reset(make(this, std::move(events)));
    view_ = engine_->widget();
    layout()->addWidget(view_);

    if (!pending_.isEmpty()) {
        // Set before load(), so that a refusal or a finish reported during that call is already
        // counted as the noted page's.
        loadingNoted_ = true;
        // Connected after the owner's handlers, so a refusal is known here;
        // a refused page never finishes loading.
        connect(this, &WebView::beforeNavigate, this, [this](const QUrl&, bool* cancel) {
            // Queued so that the waiting page is not loaded from inside the navigation that is
            // just being refused.
            if (*cancel && loadingNoted_)
                QMetaObject::invokeMethod(this, &WebView::notedPageDone, Qt::QueuedConnection);
        });
        // The exchange empties pending_, so the noted address is loaded once.
        engine_->load(std::exchange(pending_, QUrl()));
    }
}

// Runs when the noted page has finished or was refused. The flag makes later calls do nothing,
// since loadFinished calls this for ordinary pages too.
void WebView::notedPageDone()
{
    if (!loadingNoted_)
        return;
    loadingNoted_ = false;
    if (!afterNoted_.isEmpty() && engine_) {
        busy_ = true;
        engine_->load(std::exchange(afterNoted_, QUrl()));
    }
}

// A page saves nothing unasked: the user names the file, or the download is
// refused. Once the user has said no, the page is not asked about again.
QString WebView::askDownloadTarget(const QString& suggestedName)
{
    // Example: the user cancels the first download, so the second emits downloadsRefused and
    // returns an empty name, and the third returns an empty name silently.
    if (refusingDownloads_) {
        if (!std::exchange(refusalSaid_, true))
            emit downloadsRefused();
        return {};
    }
    ui::FileDialogOptions options;
    options.confirmOverwrite = true;
    options.changeCurrentFolder = false;
    const QString target = ui::getSaveFileName(this, tr("Save Download As"), suggestedName,
                                               QStringLiteral("All files (*)|*"), nullptr, options);
    refusingDownloads_ = target.isEmpty();
    return target;
}

void WebView::userNavigates()
{
    refusingDownloads_ = false;
    refusalSaid_ = false;
}

// Defined here, where Engine is a complete type, because unique_ptr needs that to delete it.
WebView::~WebView() = default;

namespace {

QUrl addressUrl(const QString& addressOrPath)
{
    if (QFileInfo(addressOrPath).isAbsolute() && platform::localPathExists(addressOrPath))
        return localFileUrl(addressOrPath);
    return QUrl::fromUserInput(addressOrPath);
}

} // namespace

void WebView::navigate(const QString& addressOrPath)
{
    const QUrl url = addressUrl(addressOrPath);
    userNavigates();
    busy_ = true;
    // Must come before the test of loadingNoted_, because making the view may start the noted
    // page. Example: with A noted, navigate(B) starts A here and B then waits in afterNoted_.
    view();
    if (loadingNoted_)
        afterNoted_ = url;
    else if (engine_)
        engine_->load(url);
    else
        busy_ = false;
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
    userNavigates();
    if (engine_)
        engine_->back();
}

void WebView::goForward()
{
    userNavigates();
    if (engine_)
        engine_->forward();
}

void WebView::refresh()
{
    userNavigates();
    if (engine_)
        engine_->reload();
}

void WebView::stop()
{
    // Emptied before the engine stops, or a loadFinished caused by the stop would start the
    // waiting page.
    afterNoted_.clear();
    if (engine_)
        engine_->stop();
    busy_ = false;
}

bool WebView::busy() const { return busy_; }
QUrl WebView::location() const
{
    // The waiting address is the newest one asked for, so it wins over the page the engine is
    // loading.
    if (!afterNoted_.isEmpty())
        return afterNoted_;
    return engine_ ? engine_->url() : pending_;
}
QUrl WebView::committedLocation() const { return engine_ ? engine_->committedUrl() : QUrl(); }
QString WebView::locationName() const { return engine_ ? engine_->title() : QString(); }

} // namespace platform
