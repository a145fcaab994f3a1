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
#include "app/main_window.h"
#include "app/windows.h"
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

namespace {

QString undoFile()
{
    return platform::programFolder() + QStringLiteral("clpcache/Temmp$p.bmp");
}

} // namespace

void FrameCreator::setPicture(const QImage& picture)
{
    Image1->setBitmap(picture);
    Image1->resize(Image1->bitmap().size());
    ScrollBox1->widget()->resize(Image1->x() + Image1->width() + 24, Image1->y() + Image1->height() + 24);
}

bool FrameCreator::keepOrSaveMoved()
{
    if (!moved)
        return true;
    switch (platform::ui::confirm(this, tr("Save changes to %1?").arg(getzmname(SpinEdit7->value())))) {
    case platform::ui::Answer::Yes:
        return savbutClick();
    case platform::ui::Answer::No:
        moved = false;
        return true;
    default:
        return false;
    }
}

bool FrameCreator::savbutClick()
{
    int filterIndex = 2;
    QString name = platform::ui::getSaveFileName(
        this, tr("Save Image Frame"), getzmname(SpinEdit7->value()),
        QStringLiteral("All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
                       "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|GIF (*.gif)|*.gif|JPG (*.jpg)|*.jpg"),
        &filterIndex);
    if (name.isEmpty())
        return false;
    imageBrowser->pictureBox->setBitmap(Image1->bitmap());
    // A name typed without extension takes the chosen type's; every type but
    // GIF and JPG is written as a bitmap.
    if (QFileInfo(name).suffix().isEmpty())
        name += filterIndex == 6   ? QStringLiteral(".gif")
                : filterIndex == 7 ? QStringLiteral(".jpg")
                                   : QStringLiteral(".bmp");
    QString ext = QFileInfo(name).suffix().toUpper();
    if (filterIndex == 6 && ext != QLatin1String("GIF")) {
        name += QStringLiteral(".gif");
        ext = QStringLiteral("GIF");
    } else if (filterIndex == 7 && ext != QLatin1String("JPG")) {
        name += QStringLiteral(".jpg");
        ext = QStringLiteral("JPG");
    }
    bool written = false;
    if (ext == QLatin1String("JPG")) {
        written = imageBrowser->saveAsJpeg(name);
    } else if (ext == QLatin1String("GIF")) {
        written = imageBrowser->saveAsGif(name);
    } else {
        if (ext != QLatin1String("BMP"))
            name += QStringLiteral(".bmp");
        written = platform::writeBmp(Image1->bitmap(), name);
        if (!written)
            informationDialog->mbox(tr("Unable to write to file"), name, QString(), QString(), QString(), InformationDialog::OkOnly);
    }
    if (!written)
        return false;
    SpinEdit7->setValue(SpinEdit7->value() + 1);
    Edit4->setText(QString::number(SpinEdit7->value()));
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
    if (path.isEmpty() || !imageBrowser->openPictureFile(path))
        return false;
    imageBrowser->convertToBitmap();
    setPicture(imageBrowser->pictureBox->bitmap().copy());
    moved = false;
    Label6->setText(path);
    const FramePath split = splitFramePath(path);
    targetdir->setText(split.folder);
    int number = 0;
    QString series;
    SplitFrameName(QFileInfo(path).fileName(), number, series);
    Edit3->setText(series);
    if (number >= 0 && number <= 10000)
        SpinEdit7->setValue(number);
    Edit4->setText(QString::number(SpinEdit7->value()));
    return true;
}

void FrameCreator::showEvent(QShowEvent* event)
{
    const QString handed = Label6->text();
    if (Edit3->text().isEmpty() && handed != QLatin1String("transfer name")) {
        targetdir->setText(splitFramePath(handed).folder);
        int number = 0;
        QString series;
        SplitFrameName(QFileInfo(handed).fileName(), number, series);
        Edit3->setText(series);
        if (number >= 0 && number <= 10000)
            SpinEdit7->setValue(number);
        Edit4->setText(QString::number(SpinEdit7->value()));
    }
    QWidget::showEvent(event);
}

void FrameCreator::undopaste1Click()
{
    platform::writeBmp(Image1->bitmap(), undoFile());
    setPicture(imageBrowser->pictureBox->bitmap().copy());
    SpeedButton1->setEnabled(true);
    Redo1->setEnabled(true);
}

void FrameCreator::SpeedButton1Click()
{
    if (!QFileInfo::exists(undoFile()))
        return;
    const QImage redo = platform::readBmp(undoFile());
    if (!redo.isNull())
        setPicture(redo);
}

void FrameCreator::copyPicture()
{
    platform::writeClipboardBitmap(Image1->bitmap());
}

void FrameCreator::pastePicture()
{
    const platform::ClipboardBitmap clip = platform::readClipboardBitmap();
    if (clip.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(this, QStringLiteral("Clipboard Unavailable."), QStringLiteral("Clipboard Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return;
    }
    if (!keepOrSaveMoved())
        return;
    setPicture(clip.bitmap.convertToFormat(QImage::Format_RGB32));
}

void FrameCreator::Edit4Exit()
{
    int value = 0;
    QString checked;
    mainWindow->checkspin(Edit4->text(), value, checked);
    if (value >= 0 && value <= 10000)
        SpinEdit7->setValue(value);
}

void FrameCreator::stepFrame(int by)
{
    SpinEdit7->setValue(std::max(SpinEdit7->value() + by, 0));
    Edit4->setText(QString::number(SpinEdit7->value()));
    do_film();
}

namespace {

// A frame scaled to fit the slot, stretched into its top-left corner.
void loadzfile(platform::ImageControl* slot, const QImage& frame)
{
    const double scale = std::min(100.0 / frame.width(), 100.0 / frame.height());
    const QSize size(platform::roundHalfEven(frame.width() * scale), platform::roundHalfEven(frame.height() * scale));
    platform::stretchCopy(slot->bitmap(), QRect(QPoint(0, 0), size), frame, frame.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::ColorOnColor);
    slot->update();
}

} // namespace

void FrameCreator::do_film()
{
    const int n = SpinEdit7->value();
    Edit4->setText(QString::number(n));
    const QString folder = withSeparator(targetdir->text());
    for (int k = 0; k < 5; ++k)
        lbls[k]->setText(folder + getzmname(n + k));
    // The working picture becomes frame n, so a moved one is offered for saving first.
    const bool first = QFileInfo::exists(lbls[0]->text());
    if (first && !keepOrSaveMoved())
        return;
    for (int k = 0; k < 5; ++k) {
        const LoadedFrame frame = loadFrame(lbls[k]->text());
        if (frame.ok())
            loadzfile(ims[k], frame.bitmap);
    }
    if (first) {
        const LoadedFrame frame = loadFrame(lbls[0]->text());
        if (frame.ok()) {
            setPicture(frame.bitmap);
            moved = false;
        }
    }
}

void FrameCreator::slotClick(int slotNumber)
{
    const QString path = lbls[slotNumber - 1]->text();
    if (!QFileInfo::exists(path) || !keepOrSaveMoved())
        return;
    const LoadedFrame frame = loadFrame(path);
    if (frame.ok()) {
        setPicture(frame.bitmap);
        moved = false;
    }
}

void FrameCreator::Button1Click()
{
    if (!keepOrSaveMoved())
        return;
    if (slidedelay > 10 && slidedelay < 5000)
        Timer2->setInterval(slidedelay);
    SpinEdit3->setEnabled(false);
    butstop->setEnabled(true);
    slot = 0;
    forward = true;
    slidestop = false;
    Timer2->start();
}

void FrameCreator::butstopClick()
{
    SpinEdit3->setEnabled(true);
    slidestop = true;
    Timer2->stop();
}

void FrameCreator::Timer2Timer()
{
    if (slidestop) {
        Timer2->stop();
        return;
    }
    std::array<bool, 5> ticked{};
    for (int k = 0; k < 5; ++k)
        ticked[k] = chkpngs[k]->isChecked();
    slot = nextSlide(slot, forward, ticked);
    const LoadedFrame frame = loadFrame(lbls[slot - 1]->text());
    if (frame.ok())
        setPicture(frame.bitmap);
    StatusBar1->showMessage(QStringLiteral("Playnum| %1").arg(slot));
}

void FrameCreator::Edit2Exit()
{
    int value = 0;
    QString checked;
    mainWindow->checkspin(Edit2->text(), value, checked);
    if (value < 20) {
        value = 20;
        Edit2->setText(QStringLiteral("20"));
    }
    if (value <= 10000)
        SpinEdit3->setValue(value);
}

void FrameCreator::SpeedButton5Click()
{
    const QString clip = platform::programFolder() + QStringLiteral("User manual/pixelmovers.avi");
    if (!QFileInfo::exists(clip)) {
        informationDialog->mbox(tr("Needed files are missing"), QStringLiteral("User manual\\pixelmovers.avi"),
                        tr("Download the mini video pack"), QString(), QString(), InformationDialog::OkOnly);
        return;
    }
    if (Animate1->open(clip))
        Animate1->play();
}

void FrameCreator::animatedGifMaker()
{
    if (!targetdir->text().isEmpty() && QFileInfo(targetdir->text()).isDir())
        animationManager->setDirectory(targetdir->text());
    animationManager->show();
    close();
}
