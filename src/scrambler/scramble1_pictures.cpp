// The scrambler's pictures in and out: files, the clipboard, the image page
// and the Preview window.
#include "scrambler/scramble1.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QStringList>

#include "animation/screentest1.h"
#include "app/pbook1.h"
#include "app/windows.h"
#include "browser/picform1.h"
#include "browser/picturefilenames.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"

namespace {

// The main window's open-picture dialog.
const QString pictureFilter = QStringLiteral(
    "(*.bmp;*.jpg,*.jpeg,*.ico;*.emf;*.wmf)|*.bmp;*.jpg;*.jpeg;*.ico;*.emf;*.wmf|"
    "Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|"
    "Metafiles (*.wmf)|*.wmf|JPEG (*.jpg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif");

} // namespace

bool Tscramble1::loadFromFile(platform::ImageControl* target, bool asKey)
{
    const QString name = platform::ui::getOpenFileName(this, QString(), QString(), pictureFilter);
    if (name.isEmpty())
        return false;
    const QString ext = upperExtension(name);
    const bool jpeg = ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG");
    if (jpeg)
        picform1->Scale->setCurrentIndex(0);
    static const QStringList readable = {".JPG", ".JPEG", ".GIF", ".BMP", ".EMF", ".ICO", ".WMF"};
    if (!readable.contains(ext) || !picform1->openthefile(name))
        return false;
    picform1->cnvtbit();
    QImage picture = picform1->Image1->bitmap();
    // A key must give the same pixels every time it is loaded, so a JPEG key
    // is decoded the same way whatever decode options the browser has set.
    if (jpeg && asKey)
        picture = platform::readJpeg(name);
    if (!picture.isNull()) {
        target->setBitmap(scrambler::scramblePicture(picture));
        platform::ui::letRun();
    }

    picform1->Image1->setBitmap(platform::makeBitmap(50, 50));
    picform1->setWindowTitle(QStringLiteral("Temp.bmp"));
    if (picture.isNull())
        return false;
    if (asKey)
        Label22->setText(name);
    return true;
}

void Tscramble1::pasteInto(platform::ImageControl* target)
{
    const QImage clip = QGuiApplication::clipboard()->image();
    if (clip.isNull()) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
        return;
    }
    target->setBitmap(scrambler::scramblePicture(clip));
}

void Tscramble1::SpeedButton67Click()
{
    loadFromFile(Image10, true);
}

void Tscramble1::SpeedButton2Click()
{
    pasteInto(Image10);
}

void Tscramble1::BitBtn54Click()
{
    Image5->setBitmap(scrambler::scramblePicture(Pbook1->ptbox1->bitmap()));
}

void Tscramble1::BitBtn61Click()
{
    loadFromFile(Image5, false);
}

void Tscramble1::SpeedButton3Click()
{
    pasteInto(Image5);
}

void Tscramble1::SpeedButton1Click()
{
    if (Image8->bitmap().isNull())
        return;
    QGuiApplication::clipboard()->setImage(Image8->bitmap());
}

void Tscramble1::showLarger(const platform::ImageControl* image)
{
    const QImage& picture = image->bitmap();
    if (picture.isNull())
        return;
    screentest1->Image1->setBitmap(picture);
    screentest1->resize(picture.size());
    screentest1->show();
}

void Tscramble1::clearAndClose()
{
    for (platform::ImageControl* image : {Image10, Image5, Image8})
        image->clear();
    Label22->clear();
    screentest1->Image1->clear();
    close();
}
