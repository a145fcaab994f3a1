// Closing the main window ends the program, unless a save question is
// answered with Cancel.
#include "app/pbook1.h"

#include <QCloseEvent>

#include "app/windows.h"
#include "browser/picform1.h"
#include "platform/webview.h"

void TPbook1::addCloseQuery(CloseQuery query)
{
    closeQueries_.append(std::move(query));
}

void TPbook1::closeEvent(QCloseEvent* event)
{
    picform1->WebBrowser1->stop();
    // The swatches are kept whatever the user answers below.
    savecolors();
    for (const CloseQuery& query : closeQueries_) {
        if (!query()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    emit programEnding();
}
