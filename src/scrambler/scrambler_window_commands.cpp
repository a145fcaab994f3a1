// Scrambling and unscrambling between the window's pictures, and preparing
// the result to be sent.
#include "scrambler/scrambler_window.h"

#include <QDir>
#include <QProgressBar>
#include <QRadioButton>

#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

using scrambler::ProgressStep;

void ScramblerWindow::runScramble(const Work& work)
{
    const std::optional<QImage> result = scrambler::runWithProgress(bg1, commandWidgets_, {Image8, Image5}, work);
    if (!result)
        return;
    if (result->isNull())
        scrambler::showTooLargeToScramble();
    else
        Image8->setBitmap(*result);
}

bool ScramblerWindow::refuseTooSmall(QSize size, bool fullUnscramble)
{
    return scrambler::refuseTooSmall(size, fullUnscramble);
}

namespace {

bool empty(const platform::ImageControl* image)
{
    return image->bitmap().isNull();
}

} // namespace

void ScramblerWindow::Button4Click()
{
    if (empty(Image10) || empty(Image5))
        return;
    const QImage source = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::Tessaloomdoitbaby(source, key, step); });
}

void ScramblerWindow::Button5Click()
{
    if (empty(Image10) || empty(Image8) || refuseTooSmall(Image8->bitmap().size(), true))
        return;
    const QImage scrambled = Image8->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::tessaloombaby(scrambled, key, step); });
}

void ScramblerWindow::Button6Click()
{
    if (empty(Image10) || empty(Image5) || refuseTooSmall(Image5->bitmap().size(), true))
        return;
    const QImage scrambled = Image5->bitmap();
    const QImage key = Image10->bitmap();
    Image8->setBitmap(scrambled);
    runScramble([&](const ProgressStep& step) { return scrambler::tessaloombaby(scrambled, key, step); });
}

void ScramblerWindow::BitBtn55Click()
{
    if (empty(Image10) || empty(Image5))
        return;
    const QImage source = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::doitbaby(source, key, step); });
}

void ScramblerWindow::BitBtn59Click()
{
    if (empty(Image10) || empty(Image8) || refuseTooSmall(Image8->bitmap().size(), false))
        return;
    const QImage scrambled = Image8->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::doitagainbaby(scrambled, key, step); });
}

void ScramblerWindow::BitBtn1Click()
{
    if (empty(Image10) || empty(Image5) || refuseTooSmall(Image5->bitmap().size(), false))
        return;
    const QImage scrambled = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::doitagainbaby(scrambled, key, step); });
}

void ScramblerWindow::prepareToSendAs(QRadioButton* type)
{
    type->setChecked(true);
    BitBtn58Click();
}

void ScramblerWindow::BitBtn58Click()
{
    if (empty(Image8))
        return;
    imageBrowser->pictureBox->setBitmap(Image8->bitmap());
    const QString folder = platform::programFolder() + QStringLiteral("clpcache");
    QDir().mkpath(folder);
    const QString name = folder + QStringLiteral("/TMPSCRAMBLE");
    QString saved;
    if (RadioButton3->isChecked()) {
        if (imageBrowser->saveAsJpeg(name + QStringLiteral(".jpg")))
            saved = name + QStringLiteral(".jpg");
    } else if (RadioButton1->isChecked()) {
        if (imageBrowser->saveAsGif(name + QStringLiteral(".gif")))
            saved = name + QStringLiteral(".gif");
    } else {
        platform::CodecResult result;
        if (platform::writeBmp(imageBrowser->pictureBox->bitmap(), name + QStringLiteral(".bmp"), &result))
            saved = name + QStringLiteral(".bmp");
        else
            platform::ui::messageBox(this, QStringLiteral("Unable to write to file"), QStringLiteral("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
    }
    // A page is shown only for a file that was written.
    if (saved.isEmpty())
        return;
    imageBrowser->show();
    imageBrowser->openPicturePage(saved);
}
