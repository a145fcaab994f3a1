// The manual folder's methods page, in the image browser.
#include "app/main_window.h"

#include <QFrame>

#include "app/help_documents.h"
#include "app/windows.h"
#include "browser/image_browser.h"

void MainWindow::showMethodsPage()
{
    imageBrowser->webPanel->show();
    imageBrowser->show();
    imageBrowser->browseTo(QStringLiteral("file://") + manualFile(QStringLiteral("Vistamire.html")));
}
