// The frame creator's frames: saving and opening numbered frames, the film
// strip and its slide show, undo and redo, the clipboard and the hand-overs.
#include "animation/frame_creator.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "animation/animation_manager.h"
#include "animation/framefile.h"
#include "animation/framename.h"
#include "animation/slideorder.h"
#include "app/information_dialog.h"
#include "app/picturesaving.h"
#include "app/typednumber.h"
#include "browser/image_browser.h"
#include "platform/clipboard.h"
#include "platform/clipplayer.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"

namespace {

// Holds the picture that undo() replaced, for redo() to read back. programFolder() has to end with
// a separator, as the relative path is appended to it directly.
QString undoFile()
{
    return platform::programFolder() + QStringLiteral("clpcache/Temmp$p.bmp");
}

} // namespace

// Shows the picture at its own size. It leaves moved and undoPicture_ alone, so callers that load
// a stored frame clear moved themselves.
void FrameCreator::setPicture(const QImage& picture)
{
    workingImage->setBitmap(picture);
    workingImage->resize(workingImage->bitmap().size());
    // The image needs its new size first, since the scrolled area is measured from it: at position
    // (8, 8) a 320 by 200 picture gives an area of 352 by 232.
    pictureScroller->widget()->resize(workingImage->x() + workingImage->width() + 24,
                                      workingImage->y() + workingImage->height() + 24);
}

QImage FrameCreator::picture() const
{
    return workingImage->bitmap();
}

void FrameCreator::setFrameSeries(const QString& folder, const QString& series)
{
    folderEdit->setText(folder);
    seriesNameEdit->setText(series);
}

void FrameCreator::setHandedPath(const QString& path)
{
    handedPathLabel->setText(path);
}

// Asked before the working picture is replaced. True means the caller may go on: nothing was
// moved, the save worked or the user declined it. False, after any other answer or a save that
// failed or was abandoned, means the picture has to stay.
bool FrameCreator::keepOrSaveMoved()
{
    if (!moved)
        return true;
    switch (platform::ui::confirm(this, tr("Save changes to %1?").arg(frameName(frameNumberBox->value())))) {
    case platform::ui::Answer::Yes:
        return saveFrame();
    case platform::ui::Answer::No:
        moved = false;
        return true;
    default:
        return false;
    }
}

bool FrameCreator::saveFrame()
{
    // Filters count from 1, so 2 preselects bitmaps, and 6 and 7 below stand for GIF and JPG.
    int filterIndex = 2;
    QString name = platform::ui::getSaveFileName(
        this, tr("Save Image Frame"), frameName(frameNumberBox->value()),
        QStringLiteral("All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
                       "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg"),
        &filterIndex);
    if (name.isEmpty())
        return false;
    const QImage picture = workingImage->bitmap();
    // Taken before the write, so undo() comes back to the picture as it was at this save.
    undoPicture_ = picture;
    // A name typed without extension takes the chosen type's; every type but
    // GIF and JPG is written as a bitmap.
    if (QFileInfo(name).suffix().isEmpty())
        name += filterIndex == 6   ? QStringLiteral(".gif")
                : filterIndex == 7 ? QStringLiteral(".jpg")
                                   : QStringLiteral(".bmp");
    QString ext = QFileInfo(name).suffix().toUpper();
    // With GIF or JPG chosen, a different extension is kept and the right one added: "walk007.bmp"
    // becomes "walk007.bmp.jpg". With the other filters the typed extension decides, so
    // "walk007.gif" is still written as a GIF.
    if (filterIndex == 6 && ext != QLatin1String("GIF")) {
        name += QStringLiteral(".gif");
        ext = QStringLiteral("GIF");
    } else if (filterIndex == 7 && ext != QLatin1String("JPG")) {
        name += QStringLiteral(".jpg");
        ext = QStringLiteral("JPG");
    }
    bool written = false;
    if (ext == QLatin1String("JPG")) {
        written = saveJpegAskingQuality(*jpegQualityDialog_, this, picture, name);
    } else if (ext == QLatin1String("GIF")) {
        written = saveOneFrameGif(this, picture, name);
    } else {
        if (ext != QLatin1String("BMP"))
            name += QStringLiteral(".bmp");
        written = platform::writeBmp(picture, name);
        if (!written)
            informationDialog_->mbox(tr("Unable to write to file"), name, QString(), QString(), QString(), InformationDialog::OkOnly);
    }
    if (!written)
        return false;
    // Only a written frame moves the number on, from 7 to 8 for example, so the next save offers
    // the next name.
    frameNumberBox->setValue(frameNumberBox->value() + 1);
    frameNumberEdit->setText(QString::number(frameNumberBox->value()));
    moved = false;
    return true;
}

bool FrameCreator::openFrame()
{
    if (!keepOrSaveMoved())
        return false;
    const QString path = platform::ui::getOpenFileName(
        this, tr("Open Image Frame"), QString(),
        QStringLiteral("All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
                       "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg"));
    if (path.isEmpty() || !imageBrowser_->openPictureFile(path))
        return false;
    imageBrowser_->convertToBitmap();
    undoPicture_ = imageBrowser_->picture().copy();
    setPicture(undoPicture_);
    moved = false;
    handedPathLabel->setText(path);
    const FramePath split = splitFramePath(path);
    folderEdit->setText(split.folder);
    // "Bfly012.bmp" gives the series "Bfly" and the number 12. A name without digits keeps this 0,
    // and a number above 10000 leaves the box as it was.
    int number = 0;
    QString series;
    SplitFrameName(QFileInfo(path).fileName(), number, series);
    seriesNameEdit->setText(series);
    if (number >= 0 && number <= 10000)
        frameNumberBox->setValue(number);
    frameNumberEdit->setText(QString::number(frameNumberBox->value()));
    return true;
}

// Takes folder, series and number from the path given to setHandedPath(), but only while the
// series is empty, so showing the window again does not overwrite a series already set. The label
// text "transfer name" counts as no path.
void FrameCreator::showEvent(QShowEvent* event)
{
    const QString handed = handedPathLabel->text();
    if (seriesNameEdit->text().isEmpty() && handed != QLatin1String("transfer name")) {
        folderEdit->setText(splitFramePath(handed).folder);
        int number = 0;
        QString series;
        SplitFrameName(QFileInfo(handed).fileName(), number, series);
        seriesNameEdit->setText(series);
        if (number >= 0 && number <= 10000)
            frameNumberBox->setValue(number);
        frameNumberEdit->setText(QString::number(frameNumberBox->value()));
    }
    QWidget::showEvent(event);
}

void FrameCreator::undo()
{
    // The current picture has to reach the file before it is replaced, because redo() reads it
    // back from there.
    platform::writeBmp(workingImage->bitmap(), undoFile());
    setPicture(undoPicture_);
    redoButton->setEnabled(true);
    redoAction->setEnabled(true);
}

void FrameCreator::redo()
{
    if (!platform::localPathExists(undoFile()))
        return;
    const QImage undone = platform::readBmp(undoFile());
    if (!undone.isNull())
        setPicture(undone);
}

void FrameCreator::copyPicture()
{
    platform::writeClipboardBitmap(workingImage->bitmap());
}

void FrameCreator::pastePicture()
{
    const platform::ClipboardBitmap clip = platform::readClipboardBitmap();
    if (clip.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    // The clipboard is read before this question, so a clipboard without a usable bitmap never
    // makes the user save or drop changes.
    if (!keepOrSaveMoved())
        return;
    setPicture(clip.bitmap.convertToFormat(QImage::Format_RGB32));
}

void FrameCreator::takeFrameNumber()
{
    int value = 0;
    QString checked;
    // A number outside 0 to 10000 leaves the box as it was.
    readTypedNumber(frameNumberEdit->text(), value, checked);
    if (value >= 0 && value <= 10000)
        frameNumberBox->setValue(value);
}

void FrameCreator::stepFrame(int by)
{
    // Stepping back stops at 0: from frame 2, a step of -5 gives 0, not -3.
    frameNumberBox->setValue(std::max(frameNumberBox->value() + by, 0));
    frameNumberEdit->setText(QString::number(frameNumberBox->value()));
    loadFilmStrip();
}

namespace {

// A frame scaled to fit the slot, stretched into its top-left corner.
void showInSlot(platform::ImageControl* slot, const QImage& frame)
{
    // The smaller ratio fits both sides into 100 by 100: a 200 by 50 frame gives 0.5 and is drawn
    // 100 by 25, while a 20 by 10 one is enlarged to 100 by 50. The frame must not be null, as its
    // sides are divisors.
    const double scale = std::min(100.0 / frame.width(), 100.0 / frame.height());
    const QSize size(platform::roundHalfEven(frame.width() * scale), platform::roundHalfEven(frame.height() * scale));
    platform::stretchCopy(slot->bitmap(), QRect(QPoint(0, 0), size), frame, frame.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
    slot->update();
}

} // namespace

void FrameCreator::loadFilmStrip()
{
    const int n = frameNumberBox->value();
    frameNumberEdit->setText(QString::number(n));
    const QString folder = withSeparator(folderEdit->text());
    // The labels hold the full paths that showSlotFrame() and showNextSlide() load later, so they
    // are set even for files that do not exist.
    for (int k = 0; k < 5; ++k)
        slotFileLabels[k]->setText(folder + frameName(n + k));
    // The working picture becomes frame n, so a moved one is offered for saving first.
    const bool first = platform::localPathExists(slotFileLabels[0]->text());
    if (first && !keepOrSaveMoved())
        return;
    for (int k = 0; k < 5; ++k) {
        const LoadedFrame frame = loadFrame(slotFileLabels[k]->text());
        if (frame.ok())
            showInSlot(slotImages[k], frame.bitmap);
    }
    if (first) {
        const LoadedFrame frame = loadFrame(slotFileLabels[0]->text());
        if (frame.ok()) {
            setPicture(frame.bitmap);
            moved = false;
        }
    }
}

// slotNumber runs from 1 to 5, one above the label index. The file is looked for before the
// question about changes, so choosing a slot without a file asks nothing.
void FrameCreator::showSlotFrame(int slotNumber)
{
    const QString path = slotFileLabels[slotNumber - 1]->text();
    if (!platform::localPathExists(path) || !keepOrSaveMoved())
        return;
    const LoadedFrame frame = loadFrame(path);
    if (frame.ok()) {
        setPicture(frame.bitmap);
        moved = false;
    }
}

// The slides replace the working picture, so a moved one is offered for saving before the first.
// The show starts from slot 0, which is before the first slide.
void FrameCreator::startPingPong()
{
    if (!keepOrSaveMoved())
        return;
    // Only delays from 11 to 4999 are taken over; with others the timer keeps the interval it has.
    if (slideDelay > 10 && slideDelay < 5000)
        slideTimer->setInterval(slideDelay);
    slideDelayBox->setEnabled(false);
    stopButton->setEnabled(true);
    slot = 0;
    forward = true;
    slideStopped = false;
    slideTimer->start();
}

void FrameCreator::stopSlideShow()
{
    slideDelayBox->setEnabled(true);
    slideStopped = true;
    slideTimer->stop();
}

void FrameCreator::showNextSlide()
{
    if (slideStopped) {
        slideTimer->stop();
        return;
    }
    // The boxes are read again for each slide, so ticking one during the show counts from the next
    // slide on.
    std::array<bool, 5> ticked{};
    for (int k = 0; k < 5; ++k)
        ticked[k] = slotPlayBoxes[k]->isChecked();
    slot = nextSlide(slot, forward, ticked);
    // slot counts from 1 and the labels from 0. A frame that cannot be read leaves the last slide
    // up, while the show still moves on.
    const LoadedFrame frame = loadFrame(slotFileLabels[slot - 1]->text());
    if (frame.ok())
        setPicture(frame.bitmap);
    statusBar->showMessage(QStringLiteral("Playnum| %1").arg(slot));
}

void FrameCreator::takeSlideDelay()
{
    int value = 0;
    QString checked;
    readTypedNumber(slideDelayEdit->text(), value, checked);
    // Typing 5 gives 20 in both the field and the box. A value above 10000 leaves the box at its
    // old delay.
    if (value < 20) {
        value = 20;
        slideDelayEdit->setText(QStringLiteral("20"));
    }
    if (value <= 10000)
        slideDelayBox->setValue(value);
}

void FrameCreator::viewShow()
{
    const QString clip = platform::programFolder() + QStringLiteral("User manual/pixelmovers.avi");
    if (!platform::localPathExists(clip)) {
        informationDialog_->mbox(tr("Needed files are missing"), QStringLiteral("User manual\\pixelmovers.avi"),
                        tr("Download the mini video pack"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    if (showPlayer->open(clip))
        showPlayer->play();
}

void FrameCreator::animatedGifMaker()
{
    // Only an existing folder is handed over; otherwise the manager is shown with the directory it
    // already has.
    if (!folderEdit->text().isEmpty() && platform::isLocalFolder(folderEdit->text()))
        animationManager_->setDirectory(folderEdit->text());
    animationManager_->show();
    close();
}
