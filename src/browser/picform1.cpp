/*
 * Builds the image browser window and sends its web view to the start page. The visible part is a
 * column of a banner, the web view's panel and a lower bar. The picture buffer, file list and stop
 * button are hidden children outside the layout, which hold state for other code. startbrow
 * uncovers the web panel and navigates to startpage, which the constructor has filled.
 */
#include "browser/picform1.h"

#include <QFrame>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/startpage.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/webview.h"

Tpicform1::Tpicform1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picform1"));
    setWindowTitle(QStringLiteral("Image Browser"));
    resize(800, 600);

    auto* layout = new QVBoxLayout(this);
    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAutoFillBackground(true);
    Panel4->setFixedHeight(49);
    Image2 = new platform::ImageControl(Panel4);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The banner lies outside any layout and is cut off at the panel's edge, so its width of 2000
    // fills wider windows without being resized.
    Image2->setGeometry(0, 0, 2000, 49);
    layout->addWidget(Panel4);

    Panel11 = new QFrame(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    auto* webLayout = new QVBoxLayout(Panel11);
    webLayout->setContentsMargins(0, 0, 0, 0);
    WebBrowser1 = new platform::WebView(Panel11);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    webLayout->addWidget(WebBrowser1);
    // The panels above and below have fixed heights of 49 and 32, so the stretch factor gives the
    // web view the spare height.
    layout->addWidget(Panel11, 1);
    Panel11->hide();

    Image1 = new platform::ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();

    Panel5 = new QFrame(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setAutoFillBackground(true);
    Panel5->setFixedHeight(32);
    layout->addWidget(Panel5);

    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileListBox1->hide();
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setToolTip(QStringLiteral("Stop the thumbnail or Slideshow process."));
    SpeedButton3->setEnabled(false);
    SpeedButton3->hide();
    buildDecodeOptions();

    // Set before startbrow can run; as a public field it can still be changed until then.
    startpage = defaultStartAddress();
    platform::centreOnScreen(this);
}

void Tpicform1::gobrowser(const QString& address)
{
    WebBrowser1->navigate(address);
}

void Tpicform1::startbrow()
{
    // Shows the panel within the window, not the window itself: while the window is hidden nothing
    // appears, but the page is already requested.
    Panel11->show();
    gobrowser(startpage);
}
