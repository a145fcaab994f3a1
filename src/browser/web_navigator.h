// The image browser's web side: the favourites page, the home page, the
// commands that pages give through their titles, the update check, and where
// the web view last went. It drives the window's web view and address row and
// asks the window, through its signals, for what only the window can do.
#pragma once

#include <QObject>

class QUrl;

class AddressBar;
class AnimationManager;
class InformationDialog;
class QLabel;
class QTimer;
class QWidget;

namespace platform {
class LineListBox;
class WebView;
}

class WebNavigator : public QObject {
    Q_OBJECT
public:
    // window: the image browser, which holds the hidden helpers and the
    // message boxes.
    WebNavigator(QWidget* window, platform::WebView* webView, AddressBar* addressBar,
                 InformationDialog* const& information, AnimationManager* const& manager);

    QString homePage() const { return homePage_; }
    bool updatePending() const { return updatePending_; } // the update check waits for its page
    void checkForUpdate();

signals:
    void windowAsked(); // a page asked for the window to be shown
    void webPanelAsked();
    void webViewOnlyAsked(); // the web view without writing a picture page
    void navigationStarting();
    void batchEntryAsked(const QString& address);

private:
    QWidget* window;
    platform::WebView* webView;
    AddressBar* addressBar;
    InformationDialog* const& informationDialog_;
    AnimationManager* const& animationManager_; // its line buffer writes the start page
    QLabel* lastAddressLabel = nullptr; // hidden: the address of the page last navigated to
    QLabel* lastTitleLabel = nullptr; // hidden: the last page title shorter than 200 characters
    platform::LineListBox* fileLines = nullptr; // reads and writes the small files
    QString homePage_;
    bool updatePending_ = false;
    QTimer* updateLimit_ = nullptr;

    void message(const QString& line);
    void browseAddress(const QString& address);
    void showFavourites();
    void addToFavourites();
    void showFavouritesHelp();
    void webNavigationStarting();
    void webNavigationComplete();
    void webTitleChanged(const QString& title);
    void runTitleCommands(const QString& title);
    void webPageTitleChanged(const QString& title, const QUrl& page);
    void webDownloadComplete(bool ok);
    void updateCheckTimedOut();
    void goHome();
    void saveLocationAsHome();
};
