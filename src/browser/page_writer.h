// The pages the image browser writes and shows in its web view: the picture
// page, the enlarged page, the page of a listed file and the thumbnail pages.
// Their buttons send commands back through the web view's status text; a
// command counts only from the program's own page on show, and only when it
// is one of that page's buttons.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "browser/pagecommands.h"
#include "model/settings.h"

class AddressBar;
struct PageHint;
class FileSidePanel;
class PageListPanel;
class QProgressBar;
class QUrl;
class QWidget;

namespace platform {
class WebView;
}

class PageWriter : public QObject {
    Q_OBJECT
public:
    // window: the image browser, over which the messages show.
    PageWriter(const Settings& settings, QWidget* window, platform::WebView* webView, FileSidePanel* files,
               PageListPanel* pageList, AddressBar* addressBar, QProgressBar* progressBar);

    // The preferences' widths of a picture on its page and of a thumbnail.
    void setPictureWidths(int preview, int thumbnail);

    // An empty path: the file selected in the file list.
    bool openPicturePage(const QString& path);
    void openEnlargedPage(const QString& path, int factor);
    void showFilePage(const QString& path);

    // Writes the pages of the selected files (of all files when selectall)
    // into "clpcache" and shows the first; false when no file was selected.
    bool makeThumbnailPages(bool selectall);
    void createThumbnails(); // of every file in the list
    void thumbnailSelectedFiles();

signals:
    void webPanelAsked();
    void webViewOnlyAsked(); // the web view without writing a picture page
    void captionAsked(const QString& file); // the picture page's file names the window
    // A button of the program's own page on show, about a picture.
    void buttonPressed(const PageCommand& command);

private:
    QWidget* window;
    platform::WebView* webView;
    FileSidePanel* files;
    PageListPanel* pageList;
    AddressBar* addressBar;
    QProgressBar* progressBar;
    const Settings& settings_;
    int previewWidth = 300;
    int thumbWidth = 200;
    QHash<QString, QSet<QString>> pageButtons_; // generated page file -> its button commands

    bool writePage(const QString& name, const QStringList& lines);
    // Writes a generated page and notes the commands of its buttons, the only
    // ones the page may send once it is on show.
    bool writeGeneratedPage(const QString& path, const QStringList& lines, QString* reason = nullptr);
    QStringList headerLines();
    // Whether the pages show the image copy tip, as the preferences say now.
    PageHint pageHint() const;
    // page: the address of the page that set the text.
    void webStatusTextChanged(const QString& text, const QUrl& page);
};
