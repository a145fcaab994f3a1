// Handing the browser's picture to the image page and to the frame creator.
#include "browser/picform1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "animation/framename.h"
#include "animation/toolfrm.h"
#include "app/mydialog1.h"
#include "app/pbook1.h"
#include "app/windows.h"
#include "browser/addressbox.h"
#include "browser/picturefilenames.h"
#include "platform/imagecontrol.h"

// One side over the limit is enough, and a side of exactly kPageLimit still passes. An empty size
// passes too, so callers have to test for a missing picture themselves.
bool Tpicform1::tooLargeForPage(QSize size)
{
    return size.width() > kPageLimit || size.height() > kPageLimit;
}

// The figure 2500 is fixed in the text while the test uses kPageLimit, so a change of the limit
// has to be made in both places.
void Tpicform1::showTooLargeForPage()
{
    mydialog1->mbox(QStringLiteral("Image is larger than 2500 wide or high"),
                    QStringLiteral("You will need to reduce the image size first"),
                    QStringLiteral("The system will not allocate that much memory"),
                    QStringLiteral("to this computer program. Use the file browser"),
                    QStringLiteral("and then reduce the image first"), Tmydialog1::OkOnly);
}

namespace {

bool tooLarge(QSize size)
{
    return Tpicform1::tooLargeForPage(size);
}

// False for an empty path and for a folder, so a caption or address that names no file can be
// passed in as it is.
bool existingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

// Turns down a picture that is too large for the page: after the message the view goes to a
// smaller scale, a JPEG is read again at that scale, and the result is fitted to the view.
void Tpicform1::refuseForPage(const QString& file)
{
    showTooLargeForPage();
    Panel11->hide();
    Image1->show();
    // Has to be set before the reload below, which reads the JPEG at the scale chosen here.
    Scale->setCurrentIndex(2);
    // Only a JPEG reads smaller at the new scale; any other picture is
    // already in the buffer as the reload would leave it.
    const QString ext = upperExtension(file);
    if ((ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG")) && existingFile(file))
        openthefile(file);
    fitPicture();
    thereisaproblemhere->setChecked(true);
    show();
}

// Returns true only when the image page has received the picture; SpeedButton5Click() closes the
// browser on that answer. The size is tested first, so a refusal leaves the page's own picture and
// title alone.
bool Tpicform1::loadpic()
{
    if (tooLarge(Image1->bitmap().size())) {
        refuseForPage(captionFile());
        return false;
    }
    // The mark is cleared before the search, so the reload happens once per mark. The address is
    // tried first, then the caption, then Label1, and the first that is a file on disk is opened.
    // If none is, the picture in the view is used as it stands.
    if (urlpicture) {
        urlpicture = 0;
        for (const QString& candidate : {addressFile(edit1->text()), captionFile(), Label1->text()}) {
            if (existingFile(candidate)) {
                openthefile(candidate);
                break;
            }
        }
    }
    Pbook1->ScrollBox1->horizontalScrollBar()->setValue(0);
    Pbook1->ScrollBox1->verticalScrollBar()->setValue(0);
    // Tested after the reload above, since that can change what the view holds.
    if (Image1->pictureKind() == platform::ImageControl::PictureKind::Empty || Image1->bitmap().isNull()) {
        mydialog1->mbox(QStringLiteral("Not Enough Resources"), QString(), QString(), QString(), QString(),
                        Tmydialog1::OkOnly);
        return false;
    }
    // The caption names the picture handed over; curfile can still name an
    // earlier one (a clip of the web view leaves it), and the page's Save
    // would then write over that file's name.
    const QString name = windowTitle();
    // copy() gives the page pixels of its own, so drawing on the page does not reach the browser's
    // picture.
    Pbook1->ptbox1->setBitmap(pictureBitmap().copy());
    Pbook1->pagesready = true;
    Pbook1->initpages();
    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet1);
    Pbook1->setWindowTitle(name);
    if (!Pbook1->isVisible())
        Pbook1->show();
    return true;
}

// The browser closes only after a successful hand-over; otherwise it stays open with its picture.
void Tpicform1::SpeedButton5Click()
{
    if (!loadpic())
        return;
    Pbook1->CoolBar1->show();
    close();
}

// With SpeedButton5 disabled, the file named in the caption is opened first, so that there is a
// picture to hand over. After that the way is the same as for the button.
void Tpicform1::LoadintoPaintArea1Click()
{
    if (!SpeedButton5->isEnabled() && existingFile(captionFile()))
        openthefile(captionFile());
    SpeedButton5Click();
}

void Tpicform1::LoadList1Click()
{
    if (Pbook1->opdlg())
        selectPictureView();
}

// Hands a copy of the picture to the frame creator. Unlike loadpic(), a refusal here shows only a
// message and changes neither scale nor view.
void Tpicform1::SpeedButton30Click()
{
    if (tooLarge(Image1->bitmap().size())) {
        mydialog1->mbox(QStringLiteral("Image is too large, reduce in size first"), QString(), QString(), QString(),
                        QString(), Tmydialog1::OkOnly);
        return;
    }
    Toolfrm->Image1->setBitmap(pictureBitmap().copy());
    const QString file = captionFile();
    // Only a caption that names a file on disk fills in the folder and series; otherwise the two
    // fields keep their earlier texts.
    if (existingFile(file)) {
        const FramePath split = splitFramePath(file);
        Toolfrm->targetdir->setText(split.folder);
        Toolfrm->Edit3->setText(split.series);
    }
    Toolfrm->show();
    close();
}

// Hands over the picture alone and leaves the frame creator's folder and series fields as they
// are.
void Tpicform1::AnimationCreation1Click()
{
    Toolfrm->Image1->setBitmap(pictureBitmap().copy());
    Toolfrm->show();
    close();
}
