// Runs over whole lists: magic morphs between every two neighbouring pictures
// of the left folder, and the moving modes that blend each picture of one list
// with the next picture of the other, one frame a picture.
#include "animation/in_between_maker.h"

#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include "animation/foldertrio.h"
#include "animation/inbetweenrules.h"
#include "animation/passblend.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "platform/ui/messagebox.h"

namespace {

void selectRow(QListWidget* list, int row)
{
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

} // namespace

void InBetweenMaker::transformAll()
{
    if (platform::ui::isBusy())
        return;
    using platform::ui::Answer;
    using platform::ui::Buttons;
    const QString title = QStringLiteral("Transform All");
    if (platform::ui::messageBox(this, QStringLiteral("Fill in frames between all the left side image files?"), title,
                                 Buttons::OkCancel)
        != Answer::Ok)
        return;
    if (platform::ui::messageBox(this, QStringLiteral("OK"), title, Buttons::OkCancel) != Answer::Ok)
        return;
    const platform::ui::BusyGuard busy;
    transformAllPairs();
}

void InBetweenMaker::transformAllPairs()
{
    right_->setDirectory(left_->directory());
    left_->rereadFiles();
    const QStringList files = left_->filePaths();
    // A stop left ticked by an earlier run or the preview must not end this one
    // before it starts.
    stopRequest->setChecked(false);
    // The frames are numbered on from the counter across all the pairs.
    for (int i = 0; i + 1 < files.size(); ++i) {
        selectRow(fromFileList, i);
        selectRow(intoFileList, i + 1);
        if (!loadSide(Side::From, files[i]) || !loadSide(Side::Into, files[i + 1]))
            return;
        if (stopRequest->isChecked() || !transformPair())
            return;
    }
}

bool InBetweenMaker::transformPair()
{
    return startRun(1);
}

void InBetweenMaker::leftAllMovingRightSingle() { doMoving(Side::From); }
void InBetweenMaker::rightAllMovingLeftSingle() { doMoving(Side::Into); }

// moving: the side whose list gives picture i of each pass (the left list for
// "Left All Moving Right Single"); the other list gives picture i + 1.
void InBetweenMaker::doMoving(Side moving)
{
    if (platform::ui::isBusy())
        return;
    const platform::ui::BusyGuard busy;
    FolderTrio* many = moving == Side::From ? left_ : right_;
    FolderTrio* single = moving == Side::From ? right_ : left_;
    QListWidget* manyList = moving == Side::From ? fromFileList : intoFileList;
    QListWidget* singleList = moving == Side::From ? intoFileList : fromFileList;
    many->rereadFiles();
    single->rereadFiles();
    const QStringList movingFiles = many->filePaths(), singleFiles = single->filePaths();
    const int count = int(movingFiles.size());
    if (count < 1)
        return;
    const int passes = inbetween::movingPasses(count, int(singleFiles.size()));
    stopButton->show();
    stopRequest->setChecked(false);
    transitionKind = 1;
    const int counter = frameCounterBox->value();
    if (checkRun(counter, counter + passes - 1)) {
        nextFrameLabel->setCaption(framePath(frameCounterBox->value()));
        framesBetween = count;
        for (int i = 0; i < passes; ++i) {
            selectRow(manyList, i);
            selectRow(singleList, i + 1);
            if (!loadSide(Side::From, movingFiles[i]) || !loadSide(Side::Into, singleFiles[i + 1]))
                break;
            if (stopRequest->isChecked() || !blendPass(i, count))
                break;
        }
    }
    frameProgressBar->setValue(0);
    target_->rereadFiles();
}

bool InBetweenMaker::blendPass(int i, int count)
{
    const QImage frame = inbetween::passBlend(fromImage->bitmap(), intoImage->bitmap(), i, count,
                                              [this](int row, int rows) { atRow(row, rows); });
    return saveTargetFrame(frame, platform::StretchMode::BlackOnWhite);
}
