// Closing the main window ends the program, unless a save question is
// answered with Cancel.
#include "app/main_window.h"

#include <QCloseEvent>

#include "browser/image_browser.h"
#include "platform/webview.h"

void MainWindow::addCloseQuery(CloseQuery query)
{
    closeQueries_.append(std::move(query));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    windows_.imageBrowser->stopWebPage();
    // The swatches are kept whatever the user answers below.
    saveCustomColours();
    for (const CloseQuery& query : closeQueries_) {
        if (!query()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    emit programEnding();
}
