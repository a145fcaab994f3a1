// The scrambler's pictures in and out: files, the clipboard, the image page
// and the Preview window.
#include "scrambler/scramble1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "animation/screentest1.h"
#include "app/pbook1.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

// Returns false when loadPictureFile gives back an empty name, and the key's label then keeps its
// old text. The label changes only for a key, never for a source picture.
bool Tscramble1::loadFromFile(platform::ImageControl* target, bool asKey)
{
    const QString name = scrambler::loadPictureFile(this, target, asKey, QSize(50, 50));
    if (name.isEmpty())
        return false;
    if (asKey)
        Label22->setText(name);
    return true;
}

// Shared by the key and source paste commands. A clipboard without an image brings up a message
// and leaves the target as it was; otherwise the image goes through scramblePicture before it is
// shown.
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

// Shows the picture at one pixel to one by sizing the window to it, so an 800 x 600 picture gives
// an 800 x 600 window.
void Tscramble1::showLarger(const platform::ImageControl* image)
{
    const QImage& picture = image->bitmap();
    if (picture.isNull())
        return;
    screentest1->Image1->setBitmap(picture);
    screentest1->resize(picture.size());
    screentest1->show();
}

// Drops the key's name and the copy made by showLarger along with the three pictures.
void Tscramble1::clearAndClose()
{
    for (platform::ImageControl* image : {Image10, Image5, Image8})
        image->clear();
    Label22->clear();
    screentest1->Image1->clear();
    close();
}
