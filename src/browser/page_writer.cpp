// The pages the browser writes for a picture, and the commands they send
// back through the status text.
#include "browser/page_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "browser/address_bar.h"
#include "browser/file_side_panel.h"
#include "browser/filemask.h"
#include "browser/generatedpages.h"
#include "browser/page_list_panel.h"
#include "browser/pagecommands.h"
#include "platform/localnames.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/messagebox.h"
#include "platform/webview.h"


PageWriter::PageWriter(const Settings& settings, QWidget* window, platform::WebView* webView, FileSidePanel* files,
                       PageListPanel* pageList, AddressBar* addressBar, QProgressBar* progressBar)
    : QObject(window), window(window), webView(webView), files(files), pageList(pageList), addressBar(addressBar),
      progressBar(progressBar), settings_(settings)
{
    setObjectName(QStringLiteral("pageWriter"));
    // Status text is how a page's buttons reach the program; webStatusTextChanged decides which
    // texts count.
    connect(webView, &platform::WebView::statusTextChanged, this, &PageWriter::webStatusTextChanged);
    webView->setOwnPages([](const QUrl& url) { return isOwnPage(url, platform::programFolder()); });
}

// The preview width is read when a page is built, so a change shows from the next page written,
// not on the present one.
void PageWriter::setPictureWidths(int preview, int thumbnail)
{
    previewWidth = preview;
    thumbWidth = thumbnail;
}

PageHint PageWriter::pageHint() const
{
    return PageHint{settings_.preferences.copyTip};
}

bool PageWriter::writeGeneratedPage(const QString& path, const QStringList& lines, QString* reason)
{
    if (!platform::writeLines(path, lines, reason))
        return false;
    // Remembers which commands this page's buttons may send, for the check in
    // webStatusTextChanged. The key is the cleaned absolute path so that it matches the one made
    // there from the page's URL. Writing the same file again puts the new commands in place of the
    // old, and a failed write leaves the record as it was.
    pageButtons_.insert(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), pageButtonCommands(lines));
    return true;
}

bool PageWriter::writePage(const QString& name, const QStringList& lines)
{
    const QString page = platform::programFolder() + name;
    if (!writeGeneratedPage(page, lines)) {
        platform::ui::messageBox(window, QStringLiteral("Unable to write to file"), QStringLiteral("Error"));
        return false;
    }
    // Navigation comes last, so the file is complete and its commands are recorded before the page
    // can send any.
    webView->navigate(page);
    return true;
}

QStringList PageWriter::headerLines()
{
    const QString header = platform::programFolder() + QStringLiteral("Header.txt");
    const std::optional<QStringList> lines = platform::readLines(header);
    if (!lines)
        platform::ui::messageBox(window, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(header),
                                 QStringLiteral("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
    // An unreadable header and one without lines both come back as an empty list, which callers
    // take as the sign to stop; only the unreadable one shows a message.
    return lines.value_or(QStringList());
}

bool PageWriter::openPicturePage(const QString& path)
{
    emit webPanelAsked();
    // An empty path stands for the file selected in the side panel. named keeps that difference
    // for the page builder, since file is filled in either way.
    const bool named = !path.isEmpty();
    const QString file = named ? path : QFileInfo(files->selectedFileListFile()).absoluteFilePath();
    // Room is made before the new entry goes in, so the entry just added is not the one dropped.
    pageList->makeRoom();
    if (platform::isLocalFile(file))
        pageList->addPage(file);
    addressBar->setAddress(file);
    emit captionAsked(file);
    writePage(QStringLiteral("imview.html"), picturePageLines(file, named, previewWidth, pageHint()));
    return true;
}

void PageWriter::openEnlargedPage(const QString& path, int factor)
{
    const bool named = !path.isEmpty();
    const QString file = named ? path : QFileInfo(files->selectedFileListFile()).absoluteFilePath();
    pageList->makeRoom();
    if (platform::isLocalFile(file))
        pageList->addPage(file);
    addressBar->setAddress(file);
    // Without header lines no page is written and the web view stays where it is, though the page
    // list and address bar already name the new file.
    const QStringList header = headerLines();
    if (header.isEmpty())
        return;
    writePage(QStringLiteral("imview2.html"), enlargedPageLines(header, file, named, factor, pageHint()));
}

// Unlike openPicturePage this leaves the page list and caption alone and needs the header. It
// writes the same imview.html, so the button commands recorded for the earlier page are replaced.
void PageWriter::showFilePage(const QString& path)
{
    addressBar->setAddress(path);
    const QStringList header = headerLines();
    if (header.isEmpty())
        return;
    writePage(QStringLiteral("imview.html"), onePicturePageLines(header, path, previewWidth, pageHint()));
}

void PageWriter::webStatusTextChanged(const QString& text, const QUrl& page)
{
    // Ordinary status text parses to None and leaves here, before the page checks.
    const PageCommand command = parsePageCommand(text);
    if (command.key == PageCommandKey::None)
        return;
    // Only the program's own page on show gives orders, only those of its
    // buttons, and only about pictures: any other page that writes the same
    // text, a page on its way out or one still on its way in, is ignored.
    if (page != webView->committedLocation() || !isOwnPage(page, platform::programFolder()) ||
        !pageButtons_.value(QDir::cleanPath(page.toLocalFile())).contains(text) || !isBrowserPicture(command.path))
        return;
    // Acting on the command is left to whoever listens. A page not written through
    // writeGeneratedPage has no recorded commands, so its texts do not get this far.
    emit buttonPressed(command);
}
