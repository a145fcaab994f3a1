/*
 * Unscrambles a picture with a key picture, both held in the dialog's image controls. The user's
 * path loads the two files, asks about unsaved changes, runs with progress and hands the result to
 * the page. Other code can fill the controls and call unscramble(), or use unscrambleFor(),
 * without showing the dialog. These paths share the same three controls, so each caller must fill
 * them first and take the result before clearPictures empties them.
 */
#include "scrambler/open_scrambled_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/buttonicons.h"
#include "app/image_page.h"
#include "platform/imagecontrol.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

using platform::ui::named;

namespace {

// Passed with both file loads, so key and scrambled picture are treated alike.
const QSize kBufferBack(100, 100);

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint = QString())
{
    auto* made = named(new QPushButton(caption, parent), QLatin1String(name));
    made->setToolTip(hint);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press one of
    // them.
    made->setAutoDefault(false);
    return made;
}

bool empty(const platform::ImageControl* image)
{
    return image->bitmap().isNull();
}

} // namespace

// Both windows come as references to pointers, and neither is used while the dialog is being
// built.
OpenScrambledDialog::OpenScrambledDialog(ImagePage& page, ImageBrowser* const& browser,
                                         InformationDialog* const& information, QWidget* parent)
    : QDialog(parent), page_(page), imageBrowser_(browser), informationDialog_(information)
{
    setObjectName(QStringLiteral("openScrambledDialog"));
    setWindowTitle(QStringLiteral("Open Scrambled Image"));
    setModal(true);
    buildControls();
    applyIcons(this);
    // The minimum size is known only after the controls and icons are in. The larger value wins in
    // each direction: a hint of 450 by 400 gives 600 by 400.
    resize(minimumSizeHint().expandedTo(QSize(600, 340)));
}

void OpenScrambledDialog::buildControls()
{
    auto* page = new QVBoxLayout(this);
    auto* pictures = new QHBoxLayout;
    keyImage = named(new platform::ImageControl(this), QStringLiteral("keyImage"));
    scrambledImage = named(new platform::ImageControl(this), QStringLiteral("scrambledImage"));
    unscrambledImage = named(new platform::ImageControl(this), QStringLiteral("unscrambledImage"));
    keyImageButton = button(this, "keyImageButton", QStringLiteral("Key Image"),
                            QStringLiteral("The image you used as a scramble  key"));
    openFileButton = button(this, "openFileButton", QStringLiteral("Open FIle"), QStringLiteral("Select scrambled file"));
    loadInPaintButton = button(this, "loadInPaintButton", QStringLiteral("Load in Paint"),
                               QStringLiteral("Load unscrambled image into the program"));
    // The table copies the pointers, so the images and buttons in it must be made before this
    // point.
    const struct {
        const char* label;
        const char* caption;
        platform::ImageControl* image;
        const char* panel;
        QPushButton* button;
    } columns[] = {
        {"keyLabel", "Key", keyImage, "keyPanel", keyImageButton},
        {"scrambledLabel", "Scrambled", scrambledImage, "scrambledPanel", openFileButton},
        {"unscrambledLabel", "Unscrambled", unscrambledImage, "unscrambledPanel", loadInPaintButton},
    };
    for (const auto& c : columns) {
        auto* column = new QVBoxLayout;
        column->addWidget(named(new QLabel(QString::fromLatin1(c.caption), this), QLatin1String(c.label)));
        column->addWidget(scrambler::picturePanel(this, QLatin1String(c.panel), c.image, {150, 150}), 1);
        column->addWidget(c.button);
        pictures->addLayout(column, 1);
    }
    page->addLayout(pictures, 1);

    doneButton = button(this, "doneButton", QStringLiteral("Done"));
    cancelButton = button(this, "cancelButton", QStringLiteral("Cancel"));
    progressBar = scrambler::addProgressRow(this, page, {doneButton, cancelButton});

    const struct {
        QPushButton* button;
        void (OpenScrambledDialog::*command)();
    } commands[] = {
        {keyImageButton, &OpenScrambledDialog::loadKeyImage},
        {openFileButton, &OpenScrambledDialog::openScrambledFile},
        {loadInPaintButton, &OpenScrambledDialog::unscrambleIntoPage},
        {doneButton, &OpenScrambledDialog::clearAndClose},
        {cancelButton, &OpenScrambledDialog::clearAndClose},
    };
    for (const auto& c : commands) {
        // Done and Cancel share one command: the picture is handed over by loadInPaintButton, so
        // there is nothing left to confirm or undo.
        connect(c.button, &QPushButton::clicked, this, c.command);
        // The same five buttons are later given to runWithProgress as the commands of this dialog.
        commands_.append(c.button);
    }
}

void OpenScrambledDialog::loadKeyImage()
{
    scrambler::loadPictureFile(this, keyImage, *imageBrowser_, kBufferBack);
}

void OpenScrambledDialog::openScrambledFile()
{
    scrambler::loadPictureFile(this, scrambledImage, *imageBrowser_, kBufferBack);
}

void OpenScrambledDialog::unscrambleIntoPage()
{
    // An empty box ends the command silently, and the test comes first so that the size check has
    // a real picture to measure.
    if (empty(keyImage) || empty(scrambledImage) ||
        scrambler::refuseTooSmall(*informationDialog_, scrambledImage->bitmap().size(), true))
        return;
    // Asked before the long work, so a user who wants to keep the page does not wait for nothing.
    if (!page_.askToSaveChanges())
        return;
    // QImage copies share pixels until one is changed, so these cost little and keep the input
    // fixed even if the controls get other pictures during the run.
    const QImage scrambled = scrambledImage->bitmap();
    const QImage key = keyImage->bitmap();
    const std::optional<QImage> result = scrambler::runWithProgress(
        progressBar, commands_, {unscrambledImage, scrambledImage},
        [&](const scrambler::ProgressStep& step) { return scrambler::unscrambleFully(scrambled, key, step); });
    // Two ways to have no result: the optional is empty, or it holds a null image. In both the
    // page is untouched and the dialog stays open with its inputs.
    if (!result || result->isNull())
        return;
    unscrambledImage->setBitmap(*result);
    platform::ui::letRun();
    page_.pageView()->setBitmap(*result);
    // Like every other picture handed to the page: Save must not write it
    // over the file the page came from.
    page_.setPageName(QStringLiteral("temp.bmp"));
    page_.refitPage();
    platform::ui::letRun();
    // Last, because the page has its picture by now and the dialog's copies are no longer needed.
    clearAndClose();
}

// The quiet form for other callers: it asks nothing, shows no message and leaves the page alone.
// False means a missing picture, a size that cannot be unscrambled or a null result, and
// unscrambledImage is then not changed.
bool OpenScrambledDialog::unscramble()
{
    if (empty(keyImage) || empty(scrambledImage) || !scrambler::canUnscramble(scrambledImage->bitmap().size()))
        return false;
    progressBar->setValue(0);
    const scrambler::ProgressStep step = [this] {
        // Held at the maximum, so more steps than the bar has room for do no harm: at 100 of 100 a
        // further step stays at 100.
        progressBar->setValue(std::min(progressBar->value() + 1, progressBar->maximum()));
        platform::ui::letRun();
    };
    const QImage result = scrambler::unscrambleFully(scrambledImage->bitmap(), keyImage->bitmap(), step);
    if (result.isNull())
        return false;
    unscrambledImage->setBitmap(result);
    return true;
}

QImage OpenScrambledDialog::unscrambleFor(const QImage& scrambled, const QImage& key)
{
    keyImage->setBitmap(key);
    scrambledImage->setBitmap(scrambled);
    // The result is held in its own QImage, so it survives clearPictures below. A failure gives a
    // null image, which the caller must test for.
    const QImage result = unscramble() ? unscrambledImage->bitmap() : QImage();
    platform::ui::letRun();
    clearPictures();
    return result;
}

// Also run after unscrambleFor and on closing, so the dialog does not open again with old
// pictures.
void OpenScrambledDialog::clearPictures()
{
    for (platform::ImageControl* image : {keyImage, scrambledImage, unscrambledImage})
        image->clear();
}

void OpenScrambledDialog::clearAndClose()
{
    clearPictures();
    close();
}
