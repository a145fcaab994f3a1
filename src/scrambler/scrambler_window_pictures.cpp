// The scrambler's pictures in and out: files, the clipboard, the image page
// and the Preview window.
#include "scrambler/scrambler_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "animation/preview_window.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

bool ScramblerWindow::loadFromFile(platform::ImageControl* target, bool asKey)
{
    const QString name = scrambler::loadPictureFile(this, target, asKey, QSize(50, 50));
    if (name.isEmpty())
        return false;
    if (asKey)
        Label22->setText(name);
    return true;
}

void ScramblerWindow::pasteInto(platform::ImageControl* target)
{
    const QImage clip = QGuiApplication::clipboard()->image();
    if (clip.isNull()) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
        return;
    }
    target->setBitmap(scrambler::scramblePicture(clip));
}

void ScramblerWindow::SpeedButton67Click()
{
    loadFromFile(Image10, true);
}

void ScramblerWindow::SpeedButton2Click()
{
    pasteInto(Image10);
}

void ScramblerWindow::BitBtn54Click()
{
    Image5->setBitmap(scrambler::scramblePicture(mainWindow->ptbox1->bitmap()));
}

void ScramblerWindow::BitBtn61Click()
{
    loadFromFile(Image5, false);
}

void ScramblerWindow::SpeedButton3Click()
{
    pasteInto(Image5);
}

void ScramblerWindow::SpeedButton1Click()
{
    if (Image8->bitmap().isNull())
        return;
    QGuiApplication::clipboard()->setImage(Image8->bitmap());
}

void ScramblerWindow::showLarger(const platform::ImageControl* image)
{
    const QImage& picture = image->bitmap();
    if (picture.isNull())
        return;
    previewWindow->pictureView->setBitmap(picture);
    previewWindow->resize(picture.size());
    previewWindow->show();
}

void ScramblerWindow::clearAndClose()
{
    for (platform::ImageControl* image : {Image10, Image5, Image8})
        image->clear();
    Label22->clear();
    previewWindow->pictureView->clear();
    close();
}
