// The paste commands the floating clip carries out itself: the faded pastes
// and the logo stamp of the paste-intensity menu, Paste From File's picture,
// and the capture template.
#include "paint/page_area.h"

#include "model/page.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/information_dialog.h"
#include "browser/image_browser.h"
#include "browser/picturefilenames.h"
#include "model/picturebuffer.h"
#include "paint/segmorph_about_box.h"
#include "paint/clip/clipcompose.h"
#include "paint/clipboardpicture.h"
#include "paint/paste_panel.h"
#include "paint/pixel_movers.h"
#include "model/painttools.h"
#include "paint/logostamp.h"
#include "platform/clipboard.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/progressstepper.h"
#include "platform/ui/waitcursor.h"
#include "platform/localfiles.h"

namespace {


// Carries out paste commands that start from the panel, a file, the logo or a template.
// pasteAtIntensity either stamps the logo or sets the fade and floats the clip; the fading itself
// follows at the mouse release, which looks at fadedPaste. A template goes through two calls:
// pasteTemplate floats it, and captureInsideTemplate later cuts the page picture with it and
// floats the cut as the new clip.
QString logoFile()
{
    return platform::programFolder() + QStringLiteral("bin/stamplogo.bmp");
}

// Pixel limit given to the reader; a picture beyond it comes back as OverLimit.
constexpr int kLargestFilePaste = 2500;

} // namespace

void PageArea::pasteAtIntensity(int intensity, int strength, bool clearsTextBlend)
{
    // Logo mode lasts for one command: it ends even if the logo file is missing or the stamp is
    // refused. Here only strength counts; an ordinary faded paste uses only intensity.
    if (logoMode) {
        if (platform::localPathExists(logoFile()))
            stampLogo(strength);
        logoMode = false;
        return;
    }
    if (clearsTextBlend)
        textBlend = false;
    pixelMovers->endMoverMode();
    // Both values must be set before the clip is dropped, since the release reads fadedPaste to
    // start the fading.
    fadedPaste = true;
    pasteIntensity = intensity;
    pasteFloatingClip();
    platform::ui::normalCursor();
}

void PageArea::stampLogo(int strength)
{
    // Stamping a copy leaves the page and its undo picture alone when the image is too small.
    QImage stamped = pagePicture->bitmap().copy();
    if (!logopaste(stamped, strength, reach_.segmorphAboutBox->logo())) {
        reach_.informationDialog->mbox(tr("Image is too small to logo"), tr("should be larger than 200x200"),
                                       tr("use normal faded paste instead"), QString(), QString(),
                                       InformationDialog::OkOnly);
        return;
    }
    // Undo takes back the stamp alone, not the work before it.
    page_->change(Page::Undo::Before, [&stamped](QImage& page) { page = stamped; });
}

void PageArea::installLogo()
{
    // Only the answer 0 goes on; any other result leaves the logo as it is.
    if (reach_.informationDialog->mbox(tr("To install your own logo, to paste"),
                                       tr("lightly into the bottom corner of your images"),
                                       tr("select Yes, and the contents of PAINT will replace"),
                                       tr("the current logo. Image size should be small."), QString(),
                                       InformationDialog::YesNoCancel)
        != 0)
        return;
    const QImage& page = pagePicture->bitmap();
    // A side of exactly 200 is accepted, 201 is refused.
    if (page.width() > 200 || page.height() > 200) {
        reach_.informationDialog->mbox(tr("Image size should be no larger than 200x200"),
                                       tr("You need to reduce the size of the image"), QString(), QString(), QString(),
                                       InformationDialog::OkOnly);
        return;
    }
    // The about box holds the logo that stampLogo uses, while the file decides whether
    // pasteAtIntensity stamps at all. A failed write is reported but leaves the new logo in the
    // box.
    reach_.segmorphAboutBox->setLogo(page.copy());
    platform::CodecResult result;
    if (!platform::writeBmp(page, logoFile(), &result))
        platform::ui::showCannotCreate(this, logoFile(), result.message);
}

bool PageArea::pictureFileToClipboard()
{
    const QString name = platform::ui::getOpenFileName(this, QString(), QString(), openPictureFilter());
    if (name.isEmpty())
        return false;
    const PictureBuffer::Picture picture = PictureBuffer::read(name, PictureBuffer::kFullScale, kLargestFilePaste);
    // Tested before ok(), so the user gets the size message and the picture opened in the browser
    // at a decode scale of 2, instead of a general read error.
    if (picture.result.status == platform::CodecStatus::OverLimit) {
        reach_.informationDialog->mbox(tr("Image is wider or higher than 2500"),
                                       tr("it is too large to paste. Resize or crop"),
                                       tr("the image first in the image browser"), QString(), QString(),
                                       InformationDialog::OkOnly);
        reach_.imageBrowser->setDecodeScale(2);
        reach_.imageBrowser->openPictureFile(name);
        reach_.imageBrowser->show();
        return false;
    }
    if (!picture.ok()) {
        if (picture.failureToTell())
            platform::ui::showCannotOpen(this, name, picture.result.message);
        return false;
    }
    platform::writeClipboardBitmap(picture.bitmap);
    // The clipboard is read back to make sure the picture arrived, and clipAvailable is sent only
    // then.
    if (QGuiApplication::clipboard()->image().isNull()) {
        clipboardEmptyNotice(*reach_.clipboardUnavailableDialog);
        return false;
    }
    emit clipAvailable();
    return true;
}

void PageArea::pasteTemplate()
{
    templatePasted = true;
    page_->change(Page::Undo::Keep);
    // Size corrections from an earlier clip are cleared so they do not carry over to the template,
    // and the old clip stops floating before floatClip starts the new one.
    clipSizeCorrection = clipWidthCorrection = clipHeightCorrection = 0;
    clipResized = false;
    paintTools_.setClipFloating(false);
    paintTools_.setTool(0);
    pastePanel->show();
    floatClip();
}

void PageArea::captureInsideTemplate()
{
    QImage& page = pagePicture->bitmap();
    // The template has to be off the page before the cut, or its own pixels would be captured with
    // the picture.
    clip::restore(page, page_->undoPicture());
    page_->clipComposed();
    templatePasted = false;
    QImage cut;
    {
        platform::ui::ProgressStepper progress(progressBar(), clipPicture->bitmap().height(), 0);
        // The cut still reads the template from clipPicture, so setClipBitmap may replace it only
        // afterwards.
        cut = clip::templateCut(page, clipPagePos(), clipPicture->bitmap(), [&progress](int y) { progress.row(y); });
    }
    setClipBitmap(cut);
    platform::writeClipboardBitmap(cut);
    emit clipAvailable();
    pasteFloatingClip();
    platform::ui::normalCursor();
}
