// The runs of the in-between frame maker: the check before a run, the frame
// loop every kind goes through, the stop button and the frame preview.
#include "animation/in_between_maker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "animation/foldertrio.h"
#include "animation/framefile.h"
#include "animation/framewriter.h"
#include "animation/inbetweenrules.h"
#include "animation/transitionkind.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/ui/messagebox.h"

namespace {

// Kinds that read only the From picture.
bool readsFromOnly(int kind)
{
    return kind == 2 || kind == 3 || kind == 16 || kind == 17 || kind == 18;
}

} // namespace

bool InBetweenMaker::checkall()
{
    const int counter = SpinEdit3->value();
    return checkRun(counter, counter + SpinEdit4->value());
}

bool InBetweenMaker::checkRun(int firstToTest, int lastToTest)
{
    framesbetween = SpinEdit4->value();
    if (framesbetween < 1)
        return false;
    if (sideEmpty(Side::From)) {
        platform::ui::messageBox(this, QStringLiteral("You need to load an image into <Transform From>"),
                                 QStringLiteral("Not Ready"));
        return false;
    }
    const bool sized = resizem();
    Image2->setBitmap(Image1->bitmap());
    Image5->setBitmap(platform::resizedBitmap(Image2->bitmap(), SpinEdit1->value(), SpinEdit2->value(),
                                              platform::colors::white));
    const bool existing = CheckBox1->isChecked()
                          && inbetween::anyFrameExists(targetFolder(), Edit1->text(), firstToTest, lastToTest);
    label5->setCaption(framePath(SpinEdit3->value()));
    if (existing
        && platform::ui::confirm(this, QStringLiteral("OK to overwrite ALL %1")
                                           .arg(Edit1->text() + getfname(SpinEdit3->value())))
               != platform::ui::Answer::Yes)
        return false;
    platform::ui::letRun();
    return sized;
}

bool InBetweenMaker::resizem()
{
    QImage sized = platform::makeBitmap(SpinEdit1->value(), SpinEdit2->value());
    const QImage from = Image1->bitmap();
    platform::stretchCopy(sized, sized.rect(), from, from.rect(), platform::RasterOp::Copy,
                          platform::StretchMode::BlackOnWhite);
    Image1->setBitmap(sized);
    if (sideEmpty(Side::Into) && !readsFromOnly(transkind)) {
        platform::ui::messageBox(this, QStringLiteral("You need to load an image into <Transform To>"),
                                 QStringLiteral("Not Ready"));
        return false;
    }
    // An empty Into side leaves the Into picture a copy of the sized From one.
    const QImage into = Image3->bitmap();
    if (!into.isNull())
        platform::stretchCopy(sized, sized.rect(), into, into.rect(), platform::RasterOp::Copy,
                              platform::StretchMode::BlackOnWhite);
    Image3->setBitmap(sized);
    return true;
}

void InBetweenMaker::BitBtn4Click()
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    startRun(std::max(0, ComboBox1->currentIndex()) + 1);
}

bool InBetweenMaker::startRun(int kindCode)
{
    sbut->show();
    stop->setChecked(false);
    transkind = kindCode;
    const bool done = frameLoop();
    target_->rereadFiles();
    return done;
}

bool InBetweenMaker::frameLoop()
{
    if (!checkall())
        return false;
    label5->setCaption(framePath(SpinEdit3->value()));
    const int n = framesbetween;
    auto kind = transition::makeKind(
        transkind, transition::Pictures{Image1->bitmap(), Image3->bitmap(), n,
                                        [this](int row, int rows) { atRow(row, rows); },
                                        [this] { return stop->isChecked(); }});
    // The frames are written on other cores while the next ones are made.
    FrameWriter writer;
    const int first = SpinEdit3->value();
    for (int k = 1; k <= n && !stop->isChecked(); ++k) {
        kind->frame(k);
        if (!saveTargetFrame(kind->work(), kind->stretchMode(), &writer))
            break;
    }
    platform::CodecResult failure;
    int failed = 0;
    const bool written = writer.finish(&failure, &failed);
    ProgressBar1->setValue(0);
    if (!written) {
        SpinEdit3->setValue(first + failed);
        label5->setCaption(framePath(SpinEdit3->value()));
        cannotWrite(framePath(first + failed));
    }
    return written && !stop->isChecked();
}

void InBetweenMaker::atRow(int row, int rows)
{
    if (row == 0) {
        rowProgress_.emplace(rows);
        rowSteps_ = 1;
        ProgressBar1->setValue(1);
    }
    if (!rowProgress_ || !rowProgress_->passes(row))
        return;
    rowSteps_ = std::min(rowSteps_ + 1, ProgressBar1->maximum());
    // The bar repaints at once on every new value, and that and a let-run
    // cost more than a whole row band of the fast kinds; so the bar catches
    // up with the rows done at most twenty times a second.
    if (barShown_.isValid() && barShown_.elapsed() < 50)
        return;
    ProgressBar1->setValue(rowSteps_);
    platform::ui::letRun();
    barShown_.start();
}

bool InBetweenMaker::saveTargetFrame(const QImage& work, platform::StretchMode mode, FrameWriter* writer)
{
    Image2->setBitmap(work);
    const QSize size(SpinEdit1->value(), SpinEdit2->value());
    QImage target = writer ? writer->blankFrame(size) : platform::newBitmap(size.width(), size.height());
    platform::stretchCopy(target, target.rect(), work, work.rect(), platform::RasterOp::Copy, mode);
    Image5->setBitmap(target);
    Image5->repaint();
    const QString path = framePath(SpinEdit3->value());
    if (writer) {
        // A failure shows once the run's earlier frames are in place.
        if (!writer->write(target, path))
            return false;
    } else if (!inbetween::writeFrame(target, path)) {
        cannotWrite(path);
        return false;
    }
    SpinEdit3->setValue(SpinEdit3->value() + 1);
    label5->setCaption(framePath(SpinEdit3->value()));
    platform::ui::letRun();
    return true;
}

// The frames before it stay, and the counter names this one.
void InBetweenMaker::cannotWrite(const QString& path)
{
    platform::ui::messageBox(this, QStringLiteral("Unable to write to file %1").arg(QDir::toNativeSeparators(path)),
                             QStringLiteral("Save Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
}

void InBetweenMaker::sbutClick()
{
    stop->setChecked(true);
    platform::ui::letRun();
    sbut->hide();
}

// --- Frame preview ---

void InBetweenMaker::Button1Click()
{
    if (platform::ui::isBusy())
        return;
    previewBusy_.emplace();
    savedcounter = SpinEdit3->value();
    previewpos = 0;
    Timer1->start();
    stop->setChecked(false);
    sbut->show();
}

void InBetweenMaker::showf()
{
    if (stop->isChecked()) {
        SpinEdit3->setValue(savedcounter);
        Timer1->stop();
        previewBusy_.reset();
        platform::ui::letRun();
        return;
    }
    int found = -1;
    for (int i = previewpos; i < FileListBox3->count() && found < 0; ++i)
        if (FileListBox3->item(i)->isSelected() && QFileInfo::exists(target_->filePath(i)))
            found = i;
    if (found >= 0) {
        const LoadedFrame frame = loadFrame(target_->filePath(found));
        if (frame.ok())
            Image5->setBitmap(frame.bitmap);
        Image5->repaint();
        previewpos = found + 1;
        SpinEdit3->setValue(found + 1);
    }
    if (found < 0 || found == FileListBox3->count() - 1) {
        SpinEdit3->setValue(savedcounter);
        Timer1->stop();
        stop->setChecked(true);
        sbut->hide();
        previewBusy_.reset();
    }
}
