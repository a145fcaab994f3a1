#include "scrambler/open_scrambled_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

using platform::ui::named;

namespace {

const QSize kBufferBack(100, 100);

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint = QString())
{
    auto* made = named(new QPushButton(caption, parent), QLatin1String(name));
    made->setToolTip(hint);
    made->setAutoDefault(false);
    return made;
}

bool empty(const platform::ImageControl* image)
{
    return image->bitmap().isNull();
}

} // namespace

OpenScrambledDialog::OpenScrambledDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("openScrambledDialog"));
    setWindowTitle(QStringLiteral("Open Scrambled Image"));
    setModal(true);
    buildControls();
    applyIcons(this);
    resize(minimumSizeHint().expandedTo(QSize(600, 340)));
}

void OpenScrambledDialog::buildControls()
{
    auto* page = new QVBoxLayout(this);
    auto* pictures = new QHBoxLayout;
    Image2 = named(new platform::ImageControl(this), QStringLiteral("Image2"));
    Image3 = named(new platform::ImageControl(this), QStringLiteral("Image3"));
    Image1 = named(new platform::ImageControl(this), QStringLiteral("Image1"));
    KeyImageButton = button(this, "KeyImageButton", QStringLiteral("Key Image"),
                            QStringLiteral("The image you used as a scramble  key"));
    OpenFileButton = button(this, "OpenFileButton", QStringLiteral("Open FIle"), QStringLiteral("Select scrambled file"));
    LoadInPaintButton = button(this, "LoadInPaintButton", QStringLiteral("Load in Paint"),
                               QStringLiteral("Load unscrambled image into the program"));
    const struct {
        platform::ImageControl* image;
        const char* panel;
        QPushButton* button;
    } columns[] = {
        {Image2, "Panel1", KeyImageButton},
        {Image3, "Panel2", OpenFileButton},
        {Image1, "Panel3", LoadInPaintButton},
    };
    for (const auto& c : columns) {
        auto* column = new QVBoxLayout;
        column->addWidget(scrambler::picturePanel(this, QLatin1String(c.panel), c.image, {150, 150}), 1);
        column->addWidget(c.button);
        pictures->addLayout(column, 1);
    }
    page->addLayout(pictures, 1);

    DoneButton = button(this, "DoneButton", QStringLiteral("Done"));
    CancelButton = button(this, "CancelButton", QStringLiteral("Cancel"));
    bg1 = scrambler::addProgressRow(this, page, {DoneButton, CancelButton});

    const struct {
        QPushButton* button;
        void (OpenScrambledDialog::*command)();
    } commands[] = {
        {KeyImageButton, &OpenScrambledDialog::KeyImageClick},   {OpenFileButton, &OpenScrambledDialog::OpenFileClick},
        {LoadInPaintButton, &OpenScrambledDialog::LoadInPaintClick}, {DoneButton, &OpenScrambledDialog::clearAndClose},
        {CancelButton, &OpenScrambledDialog::clearAndClose},
    };
    for (const auto& c : commands) {
        connect(c.button, &QPushButton::clicked, this, c.command);
        commands_.append(c.button);
    }
}

void OpenScrambledDialog::KeyImageClick()
{
    scrambler::loadPictureFile(this, Image2, true, kBufferBack);
}

void OpenScrambledDialog::OpenFileClick()
{
    scrambler::loadPictureFile(this, Image3, false, kBufferBack);
}

void OpenScrambledDialog::LoadInPaintClick()
{
    if (empty(Image2) || empty(Image3) || scrambler::refuseTooSmall(Image3->bitmap().size(), true))
        return;
    if (!mainWindow->checktosave())
        return;
    const QImage scrambled = Image3->bitmap();
    const QImage key = Image2->bitmap();
    const std::optional<QImage> result = scrambler::runWithProgress(
        bg1, commands_, {Image1, Image3},
        [&](const scrambler::ProgressStep& step) { return scrambler::tessaloombaby(scrambled, key, step); });
    if (!result || result->isNull())
        return;
    Image1->setBitmap(*result);
    platform::ui::letRun();
    mainWindow->ptbox1->setBitmap(*result);
    // Like every other picture handed to the page: Save must not write it
    // over the file the page came from.
    mainWindow->setWindowTitle(QStringLiteral("temp.bmp"));
    mainWindow->initpages();
    platform::ui::letRun();
    clearAndClose();
}

bool OpenScrambledDialog::tessaloombaby()
{
    if (empty(Image2) || empty(Image3) || !scrambler::canUnscramble(Image3->bitmap().size()))
        return false;
    bg1->setValue(0);
    const scrambler::ProgressStep step = [this] {
        bg1->setValue(std::min(bg1->value() + 1, bg1->maximum()));
        platform::ui::letRun();
    };
    const QImage result = scrambler::tessaloombaby(Image3->bitmap(), Image2->bitmap(), step);
    if (result.isNull())
        return false;
    Image1->setBitmap(result);
    return true;
}

void OpenScrambledDialog::clearPictures()
{
    for (platform::ImageControl* image : {Image2, Image3, Image1})
        image->clear();
}

void OpenScrambledDialog::clearAndClose()
{
    clearPictures();
    close();
}
