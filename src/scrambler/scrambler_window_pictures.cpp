// The scrambler's pictures in and out: files, the clipboard, the image page
// and the Preview window.
#include "scrambler/scrambler_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "animation/preview_window.h"
#include "app/image_page.h"
#include "platform/imagecontrol.h"
#include "platform/ui/messagebox.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

// An empty name covers a cancelled dialog as well as a file that gave no picture. The key's label
// changes only after a successful load, so it keeps naming the key that is actually shown. The 50
// x 50 is the size of the blank bitmap left in the browser afterwards.
bool ScramblerWindow::loadFromFile(platform::ImageControl* target, bool asKey)
{
    const QString name = scrambler::loadPictureFile(this, target, *imageBrowser_, QSize(50, 50));
    if (name.isEmpty())
        return false;
    if (asKey) {
        keyFileLabel->setText(name);
        keyFileLabel->setToolTip(name);
    }
    return true;
}

void ScramblerWindow::pasteInto(platform::ImageControl* target)
{
    const QImage clip = QGuiApplication::clipboard()->image();
    // The control keeps its earlier picture when the clipboard holds no image.
    if (clip.isNull()) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"));
        return;
    }
    target->setBitmap(scrambler::scramblePicture(clip));
}

void ScramblerWindow::loadKeyFromFile()
{
    loadFromFile(keyImage, true);
}

void ScramblerWindow::pasteKey()
{
    pasteInto(keyImage);
}

void ScramblerWindow::setSourcePicture(const QImage& picture)
{
    sourceImage->setBitmap(picture);
}

void ScramblerWindow::takeSourceFromPaint()
{
    sourceImage->setBitmap(scrambler::scramblePicture(page_.picture()));
}

void ScramblerWindow::loadSourceFromFile()
{
    loadFromFile(sourceImage, false);
}

void ScramblerWindow::pasteSource()
{
    pasteInto(sourceImage);
}

void ScramblerWindow::copyTarget()
{
    // With nothing in (2), the clipboard keeps what it had.
    if (targetImage->bitmap().isNull())
        return;
    QGuiApplication::clipboard()->setImage(targetImage->bitmap());
}

void ScramblerWindow::showLarger(const platform::ImageControl* image)
{
    const QImage& picture = image->bitmap();
    if (picture.isNull())
        return;
    previewWindow_->showPicture(picture);
    // The preview window takes the picture's own size in pixels, whatever size the picture has in
    // this window.
    previewWindow_->resize(picture.size());
    previewWindow_->show();
}

void ScramblerWindow::clearAndClose()
{
    // Everything is emptied before closing because close() by default only hides a widget: without
    // this, the old pictures and key name would still be there when the window is shown again.
    for (platform::ImageControl* image : {keyImage, sourceImage, targetImage})
        image->clear();
    keyFileLabel->clear();
    keyFileLabel->setToolTip(QString());
    previewWindow_->clearPicture();
    close();
}
