// Scrambling and unscrambling between the window's pictures, and preparing
// the result to be sent.
#include "scrambler/scrambler_window.h"

#include <QDir>
#include <QProgressBar>
#include <QRadioButton>

#include "app/picturesaving.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"
#include "platform/localfiles.h"

using scrambler::ProgressStep;

// There are three outcomes. No value means that other long work was under way and nothing ran; a
// null image means the picture was too large, and the user is told; otherwise the result goes into
// (2). In the first two cases this method leaves (2) as it was. The callers' lambdas capture local
// images by reference, which holds because the work finishes before this call returns.
void ScramblerWindow::runScramble(const Work& work)
{
    const std::optional<QImage> result =
        scrambler::runWithProgress(progressBar, commandWidgets_, {targetImage, sourceImage}, work);
    if (!result)
        return;
    if (result->isNull())
        scrambler::showTooLargeToScramble(*informationDialog_);
    else
        targetImage->setBitmap(*result);
}

// True means the picture was refused and the user has been told, so the caller just returns. The
// scrambler:: prefix is needed: without it the name would find this member instead of the free
// function.
bool ScramblerWindow::refuseTooSmall(QSize size, bool fullUnscramble)
{
    return scrambler::refuseTooSmall(*informationDialog_, size, fullUnscramble);
}

namespace {

bool empty(const platform::ImageControl* image)
{
    return image->bitmap().isNull();
}

} // namespace

void ScramblerWindow::scrambleSource()
{
    if (empty(keyImage) || empty(sourceImage))
        return;
    // Both pictures are held in locals for the whole run. The interface keeps running between
    // steps, so a control's picture could be replaced meanwhile; these implicitly shared copies
    // keep the pixels unchanged without duplicating them.
    const QImage source = sourceImage->bitmap();
    const QImage key = keyImage->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::scrambleFully(source, key, step); });
}

void ScramblerWindow::testUnscrambleTarget()
{
    // The size test comes last because it shows a message; a missing key or target simply does
    // nothing.
    if (empty(keyImage) || empty(targetImage) || refuseTooSmall(targetImage->bitmap().size(), true))
        return;
    const QImage scrambled = targetImage->bitmap();
    const QImage key = keyImage->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::unscrambleFully(scrambled, key, step); });
}

void ScramblerWindow::unscrambleSource()
{
    if (empty(keyImage) || empty(sourceImage) || refuseTooSmall(sourceImage->bitmap().size(), true))
        return;
    const QImage scrambled = sourceImage->bitmap();
    const QImage key = keyImage->bitmap();
    // (2) shows the scrambled picture first. If the run is turned away or the picture is too
    // large, that is what stays there; otherwise the result replaces it.
    targetImage->setBitmap(scrambled);
    runScramble([&](const ProgressStep& step) { return scrambler::unscrambleFully(scrambled, key, step); });
}

void ScramblerWindow::scrambleSourceOnePass()
{
    if (empty(keyImage) || empty(sourceImage))
        return;
    const QImage source = sourceImage->bitmap();
    const QImage key = keyImage->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::scrambleWithKey(source, key, step); });
}

void ScramblerWindow::testUnscrambleTargetOnePass()
{
    // Passing false asks for the smaller minimum size that a single pass needs.
    if (empty(keyImage) || empty(targetImage) || refuseTooSmall(targetImage->bitmap().size(), false))
        return;
    const QImage scrambled = targetImage->bitmap();
    const QImage key = keyImage->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::unscrambleWithKey(scrambled, key, step); });
}

void ScramblerWindow::unscrambleSourceOnePass()
{
    if (empty(keyImage) || empty(sourceImage) || refuseTooSmall(sourceImage->bitmap().size(), false))
        return;
    const QImage scrambled = sourceImage->bitmap();
    const QImage key = keyImage->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::unscrambleWithKey(scrambled, key, step); });
}

void ScramblerWindow::prepareToSendAs(QRadioButton* type)
{
    // The type is checked before the call because prepareToSend reads the radio buttons to pick
    // the format. The choice stays selected afterwards.
    type->setChecked(true);
    prepareToSend();
}

void ScramblerWindow::prepareToSend()
{
    if (empty(targetImage))
        return;
    const QImage picture = targetImage->bitmap();
    // No separator is added between the two parts, so the folder lies inside the program's only if
    // programFolder() ends with one.
    const QString folder = platform::programFolder() + QStringLiteral("clpcache");
    platform::makeLocalPath(folder);
    const QString name = folder + QStringLiteral("/TMPSCRAMBLE");
    // Stays empty unless a save succeeds, and so decides at the end whether a page opens. The file
    // name is fixed, so preparing the same type again writes to the same path.
    QString saved;
    if (sendAsJpgButton->isChecked()) {
        if (saveJpegAskingQuality(*jpegQualityDialog_, this, picture, name + QStringLiteral(".jpg")))
            saved = name + QStringLiteral(".jpg");
    } else if (sendAsGifButton->isChecked()) {
        if (saveOneFrameGif(this, picture, name + QStringLiteral(".gif")))
            saved = name + QStringLiteral(".gif");
    } else {
        platform::CodecResult result;
        if (platform::writeBmp(picture, name + QStringLiteral(".bmp"), &result))
            saved = name + QStringLiteral(".bmp");
        else
            platform::ui::messageBox(this, QStringLiteral("Unable to write to file"), QStringLiteral("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
    }
    // A page is shown only for a file that was written.
    if (saved.isEmpty())
        return;
    imageBrowser_->show();
    imageBrowser_->openPicturePage(saved);
}
