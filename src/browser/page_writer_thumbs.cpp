// The thumbnail pages of the selected files, written into the scratch folder
// and shown in the web view.
#include "browser/page_writer.h"

#include <QDir>
#include <QProgressBar>

#include "browser/file_side_panel.h"
#include "browser/thumbnailpages.h"
#include "platform/programfolder.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/waitcursor.h"
#include "platform/webview.h"
#include "platform/localfiles.h"

// False comes back before a folder is made or a page written: another job is running or no file is
// selected. True does not promise finished pages, since it is also returned after a missing header
// or a failed write has been shown.
bool PageWriter::makeThumbnailPages(bool selectall)
{
    if (platform::ui::isBusy())
        return false;
    if (selectall)
        files->selectAllFiles();
    platform::ui::letRun();
    // Because unselected rows stay in the list as empty strings, the selected files are counted
    // one by one; the size of the list would be too high.
    const QStringList paths = files->selectedFilesByRow(); // every entry, with the unselected ones empty
    int selected = 0;
    for (const QString& path : paths)
        selected += path.isEmpty() ? 0 : 1;
    if (selected == 0)
        return false;

    const platform::ui::BusyGuard busy;
    progressBar->setRange(0, 100);
    platform::ui::ProgressStepper progress(progressBar, selected, 0);
    const platform::ui::WaitCursor hourglass;
    const QString pageFolder = platform::programFolder() + QStringLiteral("clpcache/");
    platform::makeLocalPath(pageFolder);
    // Header lines are fetched from 28 selected files on. With 27 the builder gets an empty list,
    // which is no error; from 28 on, an empty list ends the job.
    const QStringList header = selected >= 28 ? headerLines() : QStringList();
    if (selected >= 28 && header.isEmpty())
        return true; // the missing header has been shown
    ThumbnailPageBuilder pages(pageFolder, header, thumbWidth, pageHint());

    auto write = [&](int n, const QStringList& lines) {
        const QString file = pageFolder + thumbnailPageName(n);
        QString reason;
        if (writeGeneratedPage(file, lines, &reason))
            return true;
        platform::ui::showCannotCreate(window, file, reason);
        return false;
    };
    int done = 0;
    for (int i = 0; i < paths.size(); ++i) {
        if (paths[i].isEmpty())
            continue;
        // The stepper was given the number of selected files as its total, so it counts those and
        // not the rows of the list.
        progress.row(done++);
        // This is the entry of the very next row, which may be unselected. For the rows a, empty,
        // c, the file a gets an empty next although c is still to come.
        const QString next = i + 1 < paths.size() ? paths[i + 1] : QString();
        // When add returns true a filled page is waiting. It is written at once under the number
        // one below pageNumber().
        if (pages.add(paths[i], next)) {
            if (!write(pages.pageNumber() - 1, pages.takePage()))
                return true;
            platform::ui::letRun();
        }
    }
    // The last page takes the current number itself, and it is written even when the last add has
    // just handed out a page.
    if (!write(pages.pageNumber(), pages.finish()))
        return true;
    // Reached only when each write succeeded; after a failure the web view stays on the page it
    // had.
    webView->navigate(pageFolder + thumbnailPageName(1));
    return true;
}

void PageWriter::createThumbnails()
{
    emit webViewOnlyAsked();
    makeThumbnailPages(true);
    files->refreshFileList();
}

void PageWriter::thumbnailSelectedFiles()
{
    emit webPanelAsked();
    emit webViewOnlyAsked();
    makeThumbnailPages(false);
}
