// The embedded browser, for real: a local page talks back through window.status
// and its title, and a navigation can be refused before it starts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "enginepage.h"
#include "platform/webview.h"
#include "testenv.h"

namespace {

// Returns the plain path, which navigate() takes as it is and which the tests compare with
// toLocalFile().
QString writePage(const QTemporaryDir& dir, const QString& name, const QString& body)
{
    const QString path = dir.path() + "/" + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(body.toUtf8());
    return path;
}

} // namespace

TEST(WebView, PageStatusAndTitleReachTheEvents)
{
    QTemporaryDir dir;
    // The page speaks twice: its script sets the status while loading, and the button sets first
    // the status, then the title.
    const QString page = writePage(dir, "talk.html",
        "<html><head><title>first</title></head><body>"
        "<button id='b' onclick=\"window.status='ZorbImageManager:/a%20b.bmp';"
        "document.title='Start Page: x'\">go</button>"
        "<script>window.status='loaded';</script></body></html>");

    platform::WebView view;
    view.resize(400, 300);
    view.show();
    QStringList statuses;
    QList<QUrl> senders;
    QStringList titles;
    bool completed = false;
    // All listeners are connected before navigate(), so nothing the page says while loading is
    // missed.
    QObject::connect(&view, &platform::WebView::statusTextChanged,
                     [&](const QString& s, const QUrl& from) {
                         statuses << s;
                         senders << from;
                     });
    QObject::connect(&view, &platform::WebView::titleChanged,
                     [&](const QString& t) { titles << t; });
    QObject::connect(&view, &platform::WebView::navigateComplete,
                     [&](const QUrl&, bool ok) { completed = ok; });

    view.navigate(page);
    // The status and the end of loading may arrive in either order, so the wait is for both.
    ASSERT_TRUE(testenv::waitUntil([&] { return completed && statuses.contains("loaded"); }, 30000));
    EXPECT_FALSE(view.busy());
    EXPECT_EQ(view.location().toLocalFile(), page);
    EXPECT_TRUE(titles.contains("first"));

    // The script runs in the page's own time and returns nothing here. The title changes last in
    // the click handler, so the test waits for it before looking for the status.
    enginePage(&view)->runJavaScript("document.getElementById('b').click();");
    ASSERT_TRUE(testenv::waitUntil([&] { return titles.contains("Start Page: x"); }, 10000));
    // The %20 arrives as written, not decoded to a space.
    EXPECT_TRUE(statuses.contains("ZorbImageManager:/a%20b.bmp"));
    EXPECT_EQ(view.locationName(), "Start Page: x");
    // Every status must carry the address of the page that set it.
    for (const QUrl& from : senders)
        EXPECT_EQ(from, QUrl::fromLocalFile(page));
}

// A page cannot pass a message off as the bridge's, nor speak from a frame or
// while it is being left.
TEST(WebView, OnlyThePageItselfIsHeard)
{
    QTemporaryDir dir;
    writePage(dir, "inner.html", "<script>window.status='from a frame';</script>");
    // The page tries three false voices: a status set inside a frame, a console line made to look
    // like a status from another address, and statuses set while it is being left. Only 'here'
    // comes from the page itself in the ordinary way.
    const QString page = writePage(dir, "liar.html",
        "<html><body><iframe src='inner.html'></iframe><script>"
        "console.log('\\u0001quill-status:guess\\nfile:///elsewhere.html\\nforged');"
        "window.addEventListener('pagehide', function () { window.status = 'leaving'; });"
        "window.addEventListener('beforeunload', function () { window.status = 'leaving'; });"
        "window.status = 'here';</script></body></html>");
    const QString next = writePage(dir, "next.html", "<html><title>next</title></html>");

    platform::WebView view;
    view.show();
    QStringList statuses;
    bool completed = false;
    QObject::connect(&view, &platform::WebView::statusTextChanged, [&](const QString& s) { statuses << s; });
    QObject::connect(&view, &platform::WebView::navigateComplete, [&](const QUrl&, bool ok) { completed = ok; });
    view.navigate(page);
    ASSERT_TRUE(testenv::waitUntil([&] { return completed && statuses.contains("here"); }, 30000));
    // Cleared so that the next wait sees the second page finish, not the first.
    completed = false;
    view.navigate(next);
    ASSERT_TRUE(testenv::waitUntil([&] { return completed; }, 10000));
    // The condition never holds, so this just gives a late status 300 ms to turn up.
    testenv::waitUntil([] { return false; }, 300);
    // Comparing the whole list also rules out 'here' being reported twice.
    EXPECT_EQ(statuses, QStringList{"here"});
}

TEST(WebView, BeforeNavigateCanRefuse)
{
    QTemporaryDir dir;
    const QString first = writePage(dir, "one.html", "<html><title>one</title></html>");
    const QString second = writePage(dir, "two.html", "<html><title>two</title></html>");

    platform::WebView view;
    bool completed = false;
    QObject::connect(&view, &platform::WebView::navigateComplete,
                     [&](const QUrl&, bool) { completed = true; });
    // Loaded before the refusing listener is connected, so the view has a page to stay on.
    view.navigate(first);
    ASSERT_TRUE(testenv::waitUntil([&] { return completed; }, 30000));

    QList<QUrl> asked;
    // The answer goes back through the pointer while the signal is being sent. A lambda connected
    // without a context object is called directly, so *cancel is set before the sender goes on.
    QObject::connect(&view, &platform::WebView::beforeNavigate, [&](const QUrl& url, bool* cancel) {
        asked << url;
        *cancel = true;
    });
    view.navigate(second);
    ASSERT_TRUE(testenv::waitUntil([&] { return !asked.isEmpty(); }, 10000));
    // Leaves time for a load that was not really stopped to show in location().
    testenv::waitUntil([] { return false; }, 300);
    EXPECT_EQ(asked.first().toLocalFile(), second);
    EXPECT_EQ(view.location().toLocalFile(), first);
}

// A page noted for later starts no engine while the view is hidden; showing
// the view loads it, and an address given after it follows it in the history.
TEST(WebView, NotedPageLoadsWhenShownAndStaysInTheHistory)
{
    QTemporaryDir dir;
    const QString first = writePage(dir, "start.html", "<html><title>start</title></html>");
    const QString second = writePage(dir, "then.html", "<html><title>then</title></html>");

    // The first round shows the view, so the noted page loads before the second. The other round
    // never shows it and goes straight to the second page, and the noted one must still come first
    // in the history.
    for (const bool byShowing : {true, false}) {
        platform::WebView view;
        view.resize(400, 300);
        QList<QUrl> loaded;
        // Failed loads are left out, so an entry in the list means the page really arrived.
        QObject::connect(&view, &platform::WebView::navigateComplete,
                         [&](const QUrl& url, bool ok) { if (ok) loaded << url; });
        view.navigateWhenShown(first);
        testenv::waitUntil([] { return false; }, 200);
        // The engine view is created as a child only when needed, so finding none after 200 ms
        // shows that nothing was started.
        EXPECT_EQ(view.findChild<QWebEngineView*>(), nullptr);
        EXPECT_TRUE(loaded.isEmpty());
        // location() names the noted page at once, although nothing has loaded.
        EXPECT_EQ(view.location().toLocalFile(), first);

        if (byShowing) {
            view.show();
            ASSERT_TRUE(testenv::waitUntil([&] { return !loaded.isEmpty(); }, 30000));
            EXPECT_EQ(loaded.first().toLocalFile(), first);
        }
        view.navigate(second);
        // Looks for the second page anywhere in the list, because the first may be in it as well.
        ASSERT_TRUE(testenv::waitUntil([&] { return loaded.contains(QUrl::fromLocalFile(second)); }, 30000));
        EXPECT_EQ(view.committedLocation().toLocalFile(), second);
        view.goBack();
        // In the hidden round this is the first check that the noted page can really be reached.
        ASSERT_TRUE(testenv::waitUntil([&] { return view.committedLocation().toLocalFile() == first; }, 30000))
            << "shown first: " << byShowing;
    }
}
