// What the window does for a button of the page on show.
#include "browser/image_browser.h"

#include <QLabel>

#include "browser/batch_panel.h"
#include "browser/page_writer.h"
#include "browser/pagecommands.h"
#include "browser/view_mode_row.h"
#include "platform/imagecontrol.h"
#include "platform/localnames.h"

// Carries out the command sent by a button of the shown page: the key picks the action and the
// path names the picture. The file is tested for once at the top, and branches that open it skip
// only the opening when it is missing, except Show, which stops. The remaining methods pass
// straight through to the page writer.
void ImageBrowser::runPageCommand(const PageCommand& command)
{
    const QString& path = command.path;
    const bool exists = platform::isLocalFile(path);
    switch (command.key) {
    case PageCommandKey::Half:
        chosenFileLabel->setText(path);
        selectPictureView();
        viewModeRow->setDecodeScale(1);
        redrawWithJpegOptions();
        break;
    case PageCommandKey::HalfBG:
        selectPictureView();
        if (exists)
            openPictureFile(path);
        chosenFileLabel->setText(path);
        openChosenAtHalfSize();
        break;
    case PageCommandKey::List:
        resizeAllPanel->addEntry(path);
        chosenFileLabel->setText(path);
        resizeAllPanel->enableCommands();
        break;
    case PageCommandKey::Show: {
        selectPictureView();
        if (!exists)
            break;
        const bool loaded = openPictureFile(path);
        // Set before handToPage, which may fall back on this label to find a file.
        chosenFileLabel->setText(path);
        // A failed open can leave an earlier picture in the box, which must not be handed over.
        // With an empty box handToPage still runs, and either finds a file itself or reports the
        // failure.
        if (!loaded && pictureBox->pictureKind() != platform::ImageControl::PictureKind::Empty)
            break;
        if (handToPage())
            close();
        break;
    }
    case PageCommandKey::CropZoom:
        selectPictureView();
        if (exists)
            openPictureFile(path);
        chosenFileLabel->setText(path);
        viewModeRow->setZooming(true);
        break;
    case PageCommandKey::None:
        break;
    }
}

bool ImageBrowser::openPicturePage(const QString& path)
{
    return pageWriter->openPicturePage(path);
}

bool ImageBrowser::makeThumbnailPages(bool selectall)
{
    return pageWriter->makeThumbnailPages(selectall);
}

void ImageBrowser::createThumbnails()
{
    pageWriter->createThumbnails();
}
