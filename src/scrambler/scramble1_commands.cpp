// Scrambling and unscrambling between the window's pictures, and preparing
// the result to be sent.
#include "scrambler/scramble1.h"

#include <QDir>
#include <QGuiApplication>
#include <QProgressBar>
#include <QRadioButton>

#include "app/mydialog1.h"
#include "app/windows.h"
#include "browser/picform1.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"

using scrambler::ProgressStep;

void Tscramble1::runScramble(const Work& work)
{
    // Long work elsewhere lets the interface run too; this waits its turn.
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    setCommandsEnabled(false);
    bg1->setValue(0);
    bg1->show();
    Image8->hide();
    Image5->hide();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    const ProgressStep step = [this] {
        bg1->setValue(std::min(bg1->value() + 1, bg1->maximum()));
        platform::ui::letRun();
    };
    const QImage result = work(step);
    if (!result.isNull())
        Image8->setBitmap(result);
    platform::ui::letRun();

    QGuiApplication::restoreOverrideCursor();
    bg1->setValue(0);
    bg1->hide();
    Image5->show();
    Image8->show();
    setCommandsEnabled(true);
    if (result.isNull())
        mydialog1->mbox(QStringLiteral("The picture is too large to scramble."), QString(), QString(), QString(),
                        QString(), Tmydialog1::OkOnly);
}

// Whatever a scramble made is at least this large; anything smaller gives no
// picture at all.
bool Tscramble1::refuseTooSmall(QSize size, bool fullUnscramble)
{
    if (fullUnscramble ? scrambler::canUnscramble(size) : scrambler::canUnscramblePass(size))
        return false;
    const QSize least = fullUnscramble ? QSize(2 * scrambler::kMargin + 2, scrambler::kMargin + 3)
                                       : QSize(scrambler::kMargin + 1, 2);
    mydialog1->mbox(QStringLiteral("This picture is too small to be unscrambled."),
                    QStringLiteral("A scrambled picture is at least %1 x %2 pixels.")
                        .arg(least.width())
                        .arg(least.height()),
                    QString(), QString(), QString(), Tmydialog1::OkOnly);
    return true;
}

namespace {

bool empty(const platform::ImageControl* image)
{
    return image->bitmap().isNull();
}

} // namespace

void Tscramble1::Button4Click()
{
    if (empty(Image10) || empty(Image5))
        return;
    const QImage source = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::Tessaloomdoitbaby(source, key, step); });
}

void Tscramble1::Button5Click()
{
    if (empty(Image10) || empty(Image8) || refuseTooSmall(Image8->bitmap().size(), true))
        return;
    const QImage scrambled = Image8->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::tessaloombaby(scrambled, key, step); });
}

void Tscramble1::Button6Click()
{
    if (empty(Image10) || empty(Image5) || refuseTooSmall(Image5->bitmap().size(), true))
        return;
    const QImage scrambled = Image5->bitmap();
    const QImage key = Image10->bitmap();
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

void Tscramble1::BitBtn1Click()
{
    if (empty(Image10) || empty(Image5) || refuseTooSmall(Image5->bitmap().size(), false))
        return;
    const QImage scrambled = Image5->bitmap();
    const QImage key = Image10->bitmap();
    runScramble([&](const ProgressStep& step) { return scrambler::doitagainbaby(scrambled, key, step); });
}

void Tscramble1::prepareToSendAs(QRadioButton* type)
{
    type->setChecked(true);
    BitBtn58Click();
}

void Tscramble1::BitBtn58Click()
{
    if (empty(Image8))
        return;
    picform1->Image1->setBitmap(Image8->bitmap());
    const QString folder = platform::programFolder() + QStringLiteral("clpcache");
    QDir().mkpath(folder);
    const QString name = folder + QStringLiteral("/TMPSCRAMBLE");
    QString saved;
    if (RadioButton3->isChecked()) {
        if (picform1->saveasjpg(name + QStringLiteral(".jpg")))
            saved = name + QStringLiteral(".jpg");
    } else if (RadioButton1->isChecked()) {
        if (picform1->saveasgif(name + QStringLiteral(".gif")))
            saved = name + QStringLiteral(".gif");
    } else {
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
