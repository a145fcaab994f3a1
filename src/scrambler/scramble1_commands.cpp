// Scrambling and unscrambling between the window's pictures, and preparing
// the result to be sent.
#include "scrambler/scramble1.h"

#include <QDir>
#include <QProgressBar>
#include <QRadioButton>

#include "app/windows.h"
#include "browser/picform1.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

using scrambler::ProgressStep;

// Runs one scrambling call through scrambler::runWithProgress and puts the picture it makes in
// Image8. When no value comes back, or the value is a null image, Image8 keeps what it held before
// the call.
void Tscramble1::runScramble(const Work& work)
{
    const std::optional<QImage> result = scrambler::runWithProgress(bg1, commandWidgets_, {Image8, Image5}, work);
    if (!result)
        return;
    // A null image must be caught before setBitmap, so that the too-large notice appears and the
    // earlier result stays in place.
    if (result->isNull())
        scrambler::showTooLargeToScramble();
    else
        Image8->setBitmap(*result);
}

// True tells the caller to stop. The commands that run tessaloombaby pass true for fullUnscramble,
// and those that run doitagainbaby pass false.
bool Tscramble1::refuseTooSmall(QSize size, bool fullUnscramble)
{
    return scrambler::refuseTooSmall(size, fullUnscramble);
}

namespace {

bool empty(const platform::ImageControl* image)
{
    return image->bitmap().isNull();
}

} // namespace

// Scrambles Image5 with the key picture in Image10; the result goes to Image8.
void Tscramble1::Button4Click()
{
    if (empty(Image10) || empty(Image5))
        return;
    // The lambda refers to these local images, which stay alive until runScramble returns and keep
    // their pixels even if a control is given another picture.
    const QImage source = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::Tessaloomdoitbaby(source, key, step); });
}

void Tscramble1::Button5Click()
{
    // The tests run left to right, so the size is checked only once both pictures are present.
    if (empty(Image10) || empty(Image8) || refuseTooSmall(Image8->bitmap().size(), true))
        return;
    const QImage scrambled = Image8->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::tessaloombaby(scrambled, key, step); });
}

// Does the work of Button5Click on the picture in Image5 instead of the one in Image8.
void Tscramble1::Button6Click()
{
    if (empty(Image10) || empty(Image5) || refuseTooSmall(Image5->bitmap().size(), true))
        return;
    const QImage scrambled = Image5->bitmap();
    const QImage key = Image10->bitmap();
    // Image8 takes the scrambled input first, so that is what remains there if the run yields no
    // picture.
    Image8->setBitmap(scrambled);
    runScramble([&](const ProgressStep& step) { return scrambler::tessaloombaby(scrambled, key, step); });
}

void Tscramble1::BitBtn55Click()
{
    if (empty(Image10) || empty(Image5))
        return;
    const QImage source = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::doitbaby(source, key, step); });
}

void Tscramble1::BitBtn59Click()
{
    if (empty(Image10) || empty(Image8) || refuseTooSmall(Image8->bitmap().size(), false))
        return;
    const QImage scrambled = Image8->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::doitagainbaby(scrambled, key, step); });
}

// Unlike Button6Click, this leaves the previous picture in Image8 until a result replaces it.
void Tscramble1::BitBtn1Click()
{
    if (empty(Image10) || empty(Image5) || refuseTooSmall(Image5->bitmap().size(), false))
        return;
    const QImage scrambled = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::doitagainbaby(scrambled, key, step); });
}

// The type has to be checked first, because BitBtn58Click picks the file format from the radio
// buttons.
void Tscramble1::prepareToSendAs(QRadioButton* type)
{
    type->setChecked(true);
    BitBtn58Click();
}

void Tscramble1::BitBtn58Click()
{
    if (empty(Image8))
        return;
    // All three formats are written from picform1's Image1, so it must hold the result before any
    // save starts.
    picform1->Image1->setBitmap(Image8->bitmap());
    const QString folder = platform::programFolder() + QStringLiteral("clpcache");
    QDir().mkpath(folder);
    // The base name is fixed, so a later save of the same type goes to the same path.
    const QString name = folder + QStringLiteral("/TMPSCRAMBLE");
    QString saved;
    if (RadioButton3->isChecked()) {
        if (picform1->saveasjpg(name + QStringLiteral(".jpg")))
            saved = name + QStringLiteral(".jpg");
    } else if (RadioButton1->isChecked()) {
        if (picform1->saveasgif(name + QStringLiteral(".gif")))
            saved = name + QStringLiteral(".gif");
    } else {
        // BMP is the fallback when neither RadioButton3 nor RadioButton1 is checked.
        platform::CodecResult result;
        if (platform::writeBmp(picform1->Image1->bitmap(), name + QStringLiteral(".bmp"), &result))
            saved = name + QStringLiteral(".bmp");
        else
            platform::ui::messageBox(this, QStringLiteral("Unable to write to file"), QStringLiteral("Error"),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
    }
    // A page is shown only for a file that was written.
    if (saved.isEmpty())
        return;
    picform1->show();
    picform1->do_openweb(saved);
}
