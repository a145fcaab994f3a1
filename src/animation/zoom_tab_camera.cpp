// The Zoom tab's camera runs: the capture box's content saved as numbered
// frames while a run moves the box and zooms the view.
#include "animation/zoom_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "animation/framename.h"
#include "animation/zoomcapture.h"
#include "app/folder_chooser.h"
#include "app/information_dialog.h"
#include "controls/zoomimage.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/letrun.h"

void ZoomTab::chooseFramesFolder()
{
    folderChooser_->exec();
    QString folder = folderChooser_->chosenFolder();
    // An empty folder, not exec's result, is what ends the call with the tab unchanged.
    if (folder.isEmpty())
        return;
    QString series = folderChooser_->seriesName();
    if (series.isEmpty())
        series = QStringLiteral("temp");
    // Keeps what stands before the first dot, so "walk.bmp" becomes "walk". nextFrameName joins
    // folder and series with nothing between them, hence the slash added below.
    series = series.section(QLatin1Char('.'), 0, 0);
    if (!folder.endsWith(QLatin1Char('/')) && !series.startsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    captureFolderLabel->setText(folder);
    captureSeriesEdit->setText(series);
    goButton->setEnabled(true);
    rehearseButton->setEnabled(true);
    captureBoxTopEdge->setEnabled(true);
}

QString ZoomTab::nextFrameName() const
{
    return captureFolderLabel->text() + captureSeriesEdit->text() + frameFileName(captureNumberSpin->value());
}

bool ZoomTab::snapFrame()
{
    const QImage& view = zoomView->Bitmap();
    // With no picture nothing is written and the number stays, but true lets the run go on.
    if (view.isNull())
        return true;
    const QRect visible(zoomView->visleft(), zoomView->vistop(), zoomView->visright() - zoomView->visleft(),
                        zoomView->visbottom() - zoomView->vistop());
    // The top edge starts one side's width left of the inside and one bar above it. With the box
    // at 30 its x is 32, and 32 + 8 - 10 gives back 30 in page coordinates.
    const QPoint inside(captureBoxTopEdge->x() + captureBoxLeftEdge->width() - zoomcapture::kViewOffset,
                        captureBoxTopEdge->y() + captureBoxTopEdge->height() - zoomcapture::kViewOffset);
    const QImage frame =
        zoomcapture::snapBox(view, visible, QRect(inside, QSize(captureBoxWidthSpin->value(), captureBoxHeightSpin->value())));
    const QString name = nextFrameName();
    if (!platform::writeBmp(frame, name)) {
        informationDialog_->mbox(QStringLiteral("Unable to write to file"), name, QString(), QString(), QString(),
                                 InformationDialog::OkOnly);
        return false;
    }
    captureNumberSpin->setValue(captureNumberSpin->value() + 1);
    return true;
}

void ZoomTab::stopCamera()
{
    zoomCheck->setChecked(false);
    moveCheck->setChecked(false);
    stopped = true;
    platform::ui::letRun();
}

void ZoomTab::runCamera(bool capture)
{
    // Both lists start with no entry chosen. Left at -1, the move would yield no steps and the
    // zoom would count as out, since only index 0 means in.
    if (moveDirectionBox->currentIndex() < 0)
        moveDirectionBox->setCurrentIndex(0);
    if (zoomDirectionBox->currentIndex() < 0)
        zoomDirectionBox->setCurrentIndex(0);
    // Read afresh at each test, so unticking a box during the run takes effect.
    const auto moving = [this] { return moveCheck->isChecked(); };
    const auto zooming = [this] { return zoomCheck->isChecked(); };
    if (!capture && !moving() && !zooming())
        return;
    // Read once, so typing during the run changes nothing; a count of 0 skips the loop.
    const int moveStep = zoomcapture::runNumber(moveStepEdit->text());
    const int frames = zoomcapture::runNumber(runFramesEdit->text());
    const int zoomStep = zoomcapture::runNumber(zoomStepEdit->text());
    stepSpin->setValue(moveStep);

    const platform::ui::BusyGuard busy;
    layBoxEdges(); // the capture reads the box from its edges
    // Clears a STOP left from an earlier run, which would otherwise end this one before its first
    // frame.
    stopped = false;
    stopButton->setEnabled(true);
    rehearseButton->setEnabled(false);
    goButton->setEnabled(false);
    for (int frame = 0; frame < frames && !stopped; ++frame) {
        // The frame is saved before the move and zoom, so the first shows the starting state.
        // Moving right by 4 from 0 saves frames at 0, 4 and 8. A failed write still reaches the
        // button resets below.
        if (capture && !snapFrame())
            break;
        if (moving()) {
            // The zoom part below leaves its own step in this shared box, so the move step is put
            // back for each frame.
            stepSpin->setValue(moveStep);
            const QList<QPoint> steps = zoomcapture::cameraSteps(moveDirectionBox->currentIndex(), stepSpin->value());
            for (qsizetype i = 0; i < steps.size(); ++i) {
                if (i > 0)
                    platform::ui::letRun();
                moveBox(steps[i].x(), steps[i].y());
            }
        }
        platform::ui::letRun();
        // A rehearsal ends once both boxes are unticked; a capture goes on saving still frames up
        // to its count.
        if (!capture && !moving() && !zooming())
            break;
        if (zooming()) {
            stepSpin->setValue(zoomStep);
            const bool zoomIn = zoomDirectionBox->currentIndex() == 0;
            zoomSpin->setValue(zoomcapture::zoomedValue(zoomSpin->value(), zoomIn, zoomStep));
        }
    }
    stopButton->setEnabled(false);
    rehearseButton->setEnabled(true);
    goButton->setEnabled(true);
}
