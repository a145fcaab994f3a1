/*
 * Scrambles a picture with a key picture, shows whether it unscrambles again, and writes the
 * scramble to a file. The usual course is setPictureToScramble, loadKeyImage, scrambleNow and then
 * saveScrambledAs, with testUnscramble possible once a scramble exists. These steps share
 * scrambled_: scrambleNow fills it, testUnscramble and writeScrambled only read it, and
 * clearAndClose empties it. The buttons' commands are wired up in buildControls, which also
 * collects the buttons to be disabled during a run.
 */
#include "scrambler/save_scrambled_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/information_dialog.h"
#include "app/pagesavename.h"
#include "app/buttonicons.h"
#include "app/image_page.h"
#include "app/saveaswrite.h"
#include "app/saveextension.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"
#include "platform/ui/waitcursor.h"
#include "scrambler/scramble.h"
#include "scrambler/scramblerpictures.h"

using platform::ui::named;

namespace {

const QSize kBufferBack(100, 100);

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QPushButton(caption, parent), QLatin1String(name));
}

bool empty(const platform::ImageControl* image)
{
    return image->bitmap().isNull();
}

} // namespace

// browser, information and jpegQuality are references to the caller's pointers, read at each use.
// The pointers may therefore be filled in after this constructor, but the pointer variables
// themselves must outlive the dialog.
SaveScrambledDialog::SaveScrambledDialog(ImagePage& page, ImageBrowser* const& browser,
                                         InformationDialog* const& information,
                                         JpegQualityDialog* const& jpegQuality, QWidget* parent)
    : QDialog(parent), page_(page), imageBrowser_(browser), informationDialog_(information),
      jpegQualityDialog_(jpegQuality)
{
    setObjectName(QStringLiteral("saveScrambledDialog"));
    setWindowTitle(QStringLiteral("Save Image in Scrambled Form"));
    setModal(true);
    buildControls();
    applyIcons(this);
    // Comes last because the size hint depends on the controls built above. The larger value wins
    // in each direction: a hint of 700 x 400 opens the window at 700 x 520.
    resize(minimumSizeHint().expandedTo(QSize(640, 520)));
}

// Builds three columns for key, source and result, then the advice and the bottom row. The widgets
// get this dialog as parent, so Qt deletes them with it and the member pointers must not be
// deleted by hand. Each button has to exist before the command table below takes its pointer.
void SaveScrambledDialog::buildControls()
{
    auto* page = new QVBoxLayout(this);

    auto* pictures = new QHBoxLayout;
    keyImage = named(new platform::ImageControl(this), QStringLiteral("keyImage"));
    sourceImage = named(new platform::ImageControl(this), QStringLiteral("sourceImage"));
    scrambledImage = named(new platform::ImageControl(this), QStringLiteral("scrambledImage"));
    keyImageButton = button(this, "keyImageButton", QStringLiteral("Key Image"));
    scrambleNowButton = button(this, "scrambleNowButton", QStringLiteral("Scramble Now"));
    testUnscrambleButton = button(this, "testUnscrambleButton", QStringLiteral("Test Unscramble"));
    saveAsButton = button(this, "saveAsButton", QStringLiteral("Saves As"));

    auto* keyColumn = new QVBoxLayout;
    keyColumn->addWidget(named(new QLabel(QStringLiteral("Key"), this), QStringLiteral("keyLabel")));
    keyColumn->addWidget(scrambler::picturePanel(this, QStringLiteral("keyPanel"), keyImage, {150, 150}), 1);
    keyColumn->addWidget(keyImageButton);
    pictures->addLayout(keyColumn, 1);

    auto* workColumn = new QVBoxLayout;
    workColumn->addWidget(named(new QLabel(QStringLiteral("Image to scramble"), this), QStringLiteral("sourceLabel")));
    workColumn->addWidget(scrambler::picturePanel(this, QStringLiteral("sourcePanel"), sourceImage, {150, 150}), 1);
    workColumn->addWidget(scrambleNowButton);
    workColumn->addWidget(testUnscrambleButton);
    pictures->addLayout(workColumn, 1);

    auto* resultColumn = new QVBoxLayout;
    resultColumn->addWidget(named(new QLabel(QStringLiteral("Scrambled"), this), QStringLiteral("scrambledLabel")));
    resultColumn->addWidget(scrambler::picturePanel(this, QStringLiteral("scrambledPanel"), scrambledImage, {150, 150}), 1);
    resultColumn->addWidget(saveAsButton);
    pictures->addLayout(resultColumn, 1);
    page->addLayout(pictures, 1);

    const char* const texts[] = {
        "Keep your key safe",
        "Your key is like a password, if you lose it, you can't unscramble. Ever.",
        "IMPORTANT: NAME YOUR NEW IMAGE WITH A NAME THAT REMINDS YOU OF THE KEY YOU USED TO SCRAMBLE THE IMAGE SO "
        "YOU WILL REMEMBER!",
        "eg: Mynewimagename - car.bmp   where car reminds you of the key image ",
        "Gif will reduce the colors in your image. JPEG will change them.",
        "Jpeg compression is a lossy compression. Gif was designed for 256 color use.",
        "Saving as a bitmap is best. If space is a problem, compress the folder.",
        "JPEG blends neighbouring colours and maps them to others when it saves. A scrambled picture holds much "
        "white beside sharp edges, so JPEG changes its colours, and a changed scrambled picture no longer "
        "unscrambles.",
    };
    // Labels are numbered in array order, Label1 to Label8, so a text inserted in the middle
    // renames those after it. Only the first, the heading, is bold.
    int number = 1;
    for (const char* text : texts) {
        auto* label = named(new QLabel(QString::fromLatin1(text), this), QStringLiteral("Label%1").arg(number));
        label->setWordWrap(true);
        if (number == 1) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        page->addWidget(label);
        ++number;
    }

    doneButton = button(this, "doneButton", QStringLiteral("Done"));
    cancelButton = button(this, "cancelButton", QStringLiteral("Cancel"));
    progressBar = scrambler::addProgressRow(this, page, {doneButton, cancelButton});

    // A button missing from this table would have no command and would stay enabled during a run,
    // since the loop both connects the buttons and fills commands_.
    const struct {
        QPushButton* button;
        void (SaveScrambledDialog::*command)();
    } commands[] = {
        {keyImageButton, &SaveScrambledDialog::loadKeyImage},
        {scrambleNowButton, &SaveScrambledDialog::scrambleNow},
        {testUnscrambleButton, &SaveScrambledDialog::testUnscramble},
        {saveAsButton, &SaveScrambledDialog::saveScrambledAs},
        {doneButton, &SaveScrambledDialog::clearAndClose},
        {cancelButton, &SaveScrambledDialog::clearAndClose},
    };
    for (const auto& c : commands) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // set off a command.
        c.button->setAutoDefault(false);
        connect(c.button, &QPushButton::clicked, this, c.command);
        commands_.append(c.button);
    }
}

// Replaces the source only. A scramble made earlier stays in scrambled_ until scrambleNow succeeds
// again or clearAndClose runs.
void SaveScrambledDialog::setPictureToScramble(const QImage& picture)
{
    sourceImage->setBitmap(picture);
}

void SaveScrambledDialog::loadKeyImage()
{
    scrambler::loadPictureFile(this, keyImage, *imageBrowser_, kBufferBack);
}

void SaveScrambledDialog::scrambleNow()
{
    if (empty(keyImage) || empty(sourceImage))
        return;
    // The step function borrows these two by reference. They are handles of their own, so setting
    // another bitmap in a control does not change what is being scrambled. A 640 x 480 picture
    // comes out as 1151 x 737.
    const QImage picture = sourceImage->bitmap();
    const QImage key = keyImage->bitmap();
    const std::optional<QImage> result = scrambler::runWithProgress(
        progressBar, commands_, {scrambledImage, sourceImage},
        [&](const scrambler::ProgressStep& step) { return scrambler::scrambleFully(picture, key, step); });
    // No value means that the run produced no result, and the previous scramble stays. A null
    // picture is a different case: empty inputs were ruled out above, so it means the result was
    // too large to allocate, and the user is told.
    if (!result)
        return;
    if (result->isNull()) {
        scrambler::showTooLargeToScramble(*informationDialog_);
        return;
    }
    scrambled_ = *result;
    scrambledImage->setBitmap(scrambled_);
}

// Starts from scrambled_ and not from the picture on show, so pressing the button twice does not
// unscramble an already plain picture. It uses the key now loaded, which shows whether that key
// still fits the scramble.
void SaveScrambledDialog::testUnscramble()
{
    if (empty(keyImage) || scrambled_.isNull())
        return;
    const QImage scrambled = scrambled_;
    const QImage key = keyImage->bitmap();
    const std::optional<QImage> result = scrambler::runWithProgress(
        progressBar, commands_, {scrambledImage, sourceImage},
        [&](const scrambler::ProgressStep& step) { return scrambler::unscrambleFully(scrambled, key, step); });
    if (result && !result->isNull())
        scrambledImage->setBitmap(*result);
}

void SaveScrambledDialog::saveScrambledAs()
{
    if (scrambled_.isNull()) {
        informationDialog_->mbox(QStringLiteral("Nothing has been scrambled yet."),
                        QStringLiteral("Scramble Now first, then save the scrambled picture."), QString(), QString(),
                        QString(), InformationDialog::OkOnly);
        return;
    }
    // Passed by pointer so that the file window can hand back the type chosen; saveAsTarget needs
    // it along with the name.
    int filterIndex = 1;
    const QString chosen = platform::ui::getSaveFileName(
        this, QStringLiteral("Save Bitmap"), page_.pageName(),
        QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIf (*.gif)|*.gif"), &filterIndex,
        pictureSaveOptions(false));
    platform::ui::normalCursor();
    // A name given but not written keeps the window and its scramble, so the
    // user can choose another name or type.
    if (!chosen.isEmpty() && !writeScrambled(chosen, filterIndex))
        return;
    // Reached after a successful write and also when no name was given, so leaving the file window
    // without a name closes this one and drops the scramble.
    clearAndClose();
}

bool SaveScrambledDialog::writeScrambled(const QString& chosen, int filterIndex)
{
    // Worked out before the overwrite question, which must ask about the name that will really be
    // written, not the one typed.
    const SaveAsTarget target = saveAsTarget(chosen, filterIndex);
    if (!overwriteConfirmed(this, target.name))
        return false;

    platform::ui::letRun();
    const bool written = writeSaveAsTarget(*jpegQualityDialog_, this, target, scrambled_);
    // The outcome is kept in written first, so the buffer is given back after a failed write as
    // well as a good one.
    scrambler::giveBufferBack(*imageBrowser_, kBufferBack);
    return written;
}

void SaveScrambledDialog::clearAndClose()
{
    for (platform::ImageControl* image : {keyImage, sourceImage, scrambledImage})
        image->clear();
    // Clearing the controls does not touch this separate copy; left set, it could still be saved
    // the next time the window opens, with no picture on show.
    scrambled_ = QImage();
    close();
}
