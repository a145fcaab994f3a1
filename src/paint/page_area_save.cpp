// The page's save question, Save As and the JPEG written without asking.
#include "paint/page_area.h"

#include <QGuiApplication>
#include <QSlider>

#include "app/jpeg_quality_dialog.h"
#include "app/jpegsaving.h"
#include "app/pagename.h"
#include "app/pagesavename.h"
#include "app/saveaswrite.h"
#include "app/saveextension.h"
#include "model/page.h"
#include "model/settings.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/waitcursor.h"

bool PageArea::askToSaveChanges()
{
    if (!page_->isModified())
        return true;
    switch (platform::ui::confirm(window(), tr("Save changes to %1?").arg(fileNamePart(pageName())))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the page.
        return saveAs();
    case platform::ui::Answer::No:
        return true;
    default:
        return false;
    }
}

bool PageArea::saveAs()
{
    int filterIndex = settings_.preferences.saveExtension + 1;
    const QString chosen = platform::ui::getSaveFileName(
        window(), QStringLiteral("Save Bitmap"), pageName(),
        QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIf (*.gif)|*.gif"), &filterIndex,
        pictureSaveOptions(false));
    platform::ui::normalCursor();
    if (chosen.isEmpty())
        return false;
    // The page as it is now is what gets written, whatever happens while
    // the overwrite and quality questions wait.
    const QImage picture = pagePicture->bitmap();
    platform::ui::letRun();

    // The question is about the name actually written, extension included.
    const SaveAsTarget target = saveAsTarget(chosen, filterIndex);
    if (!overwriteConfirmed(window(), target.name))
        return false;

    if (!writeSaveAsTarget(*reach_.jpegQualityDialog, window(), target, picture))
        return false;
    page_->markSaved();
    setPageName(target.name);
    return true;
}

bool PageArea::saveJpeg(const QString& FileName)
{
    return writeProgressiveJpeg(window(), pagePicture->bitmap(), FileName, reach_.jpegQualityDialog->quality());
}
