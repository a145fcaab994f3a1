// The page's save question, Save As and the JPEG written without asking.
#include "paint/page_area.h"

#include <QGuiApplication>
#include <QSlider>

#include "app/jpeg_quality_dialog.h"
#include "app/jpegsaving.h"
#include "app/pagename.h"
#include "app/pagesavename.h"
#include "app/preferences_window.h"
#include "app/saveaswrite.h"
#include "app/saveextension.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

namespace {

void normalCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

bool PageArea::checktosave()
{
    if (!pagemodified)
        return true;
    switch (platform::ui::confirm(window(), tr("Save changes to %1?").arg(fileNamePart(pageName())))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the page.
        return domysave();
    case platform::ui::Answer::No:
        return true;
    default:
        return false;
    }
}

bool PageArea::domysave()
{
    int filterIndex = preferencesWindow->saveExtensionChoice->itemIndex() + 1;
    const QString chosen = platform::ui::getSaveFileName(
        window(), QStringLiteral("Save Bitmap"), pageName(),
        QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIf (*.gif)|*.gif"), &filterIndex,
        pictureSaveOptions(false));
    normalCursor();
    if (chosen.isEmpty())
        return false;
    imageBrowser->pictureBox->setBitmap(ptbox1->bitmap().copy());
    platform::ui::letRun();

    // The question is about the name actually written, extension included.
    const SaveAsTarget target = saveAsTarget(chosen, filterIndex);
    if (!overwriteConfirmed(window(), target.name))
        return false;

    if (!writeSaveAsTarget(window(), target, ptbox1->bitmap()))
        return false;
    pagemodified = false;
    setPageName(target.name);
    return true;
}

bool PageArea::saveJPG(const QString& FileName)
{
    return writeProgressiveJpeg(window(), ptbox1->bitmap(), FileName, jpegQualityDialog->qualitySlider->value());
}
