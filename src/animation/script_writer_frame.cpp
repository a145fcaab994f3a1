// Stepping through the script and drawing its frames in the Preview window.
#include "animation/script_writer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

#include "animation/scriptcompose.h"
#include "animation/preview_window.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "platform/localnames.h"

namespace {

// The empty test comes first, so a frame with no picture set is answered without asking the file
// system. readScriptLine is handed this function too, as its test for existing files.
bool isFile(const QString& path) { return !path.isEmpty() && platform::isLocalFile(path); }

// Judges by the letters after the last dot, in either case: "a.b.bmp" and "A.BMP" pass, a file
// named just "bmp" does not. The contents play no part until readBmp reads them.
bool isBitmapName(const QString& path) { return QFileInfo(path).suffix().toUpper() == QLatin1String("BMP"); }

// The colour is data too: frameFromControls reads red back as the mark of a missing file, so these
// labels must not be turned red for another reason.
void setLabelColour(QLabel* label, bool red)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, red ? Qt::red : Qt::black);
    label->setPalette(palette);
}

// Marks a stretch of work whose errors are not shown.
class Quiet {
public:
    // Remembers the former value and puts that back rather than false, which makes nesting work.
    // When backToFrameStart calls goHome, the inner object restores true, and errors stay hidden
    // until the outer one restores false.
    explicit Quiet(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Quiet() { flag_ = was_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& flag_;
    bool was_;
};

} // namespace

// --- The frame in the controls ---

ScriptFrame ScriptWriter::frameFromControls() const
{
    ScriptFrame f;
    f.background = backgroundPathLabel->text();
    f.backgroundMissing = backgroundPathLabel->palette().color(QPalette::WindowText) == Qt::red;
    f.useBackground = writeBackgroundCheck->isChecked();
    f.foreground = foregroundPathLabel->text();
    f.foregroundMissing = foregroundPathLabel->palette().color(QPalette::WindowText) == Qt::red;
    f.useForeground = writeForegroundCheck->isChecked();
    f.left = leftEdit->text();
    f.top = topEdit->text();
    f.zoom = zoomEdit->text();
    f.density = densityEdit->text();
    f.usePosition = writePositionCheck->isChecked();
    // A combo box with nothing selected reports -1, which is raised to 0 so that the cast yields
    // the first entry.
    f.movement = Movement(std::max(0, movementCombo->currentIndex()));
    f.useMovement = writeMovementCheck->isChecked();
    f.movementStep = movementStepEdit->text();
    f.zoomMovement = ZoomMovement(std::max(0, zoomMovementCombo->currentIndex()));
    f.useZoomMovement = writeZoomMovementCheck->isChecked();
    f.zoomStep = zoomStepEdit->text();
    f.densityMovement = DensityMovement(std::max(0, densityMovementCombo->currentIndex()));
    f.useDensityMovement = writeDensityMovementCheck->isChecked();
    f.densityStep = densityStepEdit->text();
    return f;
}

void ScriptWriter::showFrame(const ScriptFrame& f)
{
    backgroundPathLabel->setText(f.background);
    setLabelColour(backgroundPathLabel, f.backgroundMissing);
    writeBackgroundCheck->setChecked(f.useBackground);
    foregroundPathLabel->setText(f.foreground);
    setLabelColour(foregroundPathLabel, f.foregroundMissing);
    writeForegroundCheck->setChecked(f.useForeground);
    leftEdit->setText(f.left);
    topEdit->setText(f.top);
    zoomEdit->setText(f.zoom);
    densityEdit->setText(f.density);
    writePositionCheck->setChecked(f.usePosition);
    movementCombo->setCurrentIndex(int(f.movement));
    writeMovementCheck->setChecked(f.useMovement);
    movementStepEdit->setText(f.movementStep);
    zoomMovementCombo->setCurrentIndex(int(f.zoomMovement));
    writeZoomMovementCheck->setChecked(f.useZoomMovement);
    zoomStepEdit->setText(f.zoomStep);
    densityMovementCombo->setCurrentIndex(int(f.densityMovement));
    writeDensityMovementCheck->setChecked(f.useDensityMovement);
    densityStepEdit->setText(f.densityStep);
}

// --- Interpreting ---

void ScriptWriter::interpret(bool drawing)
{
    // Takes the frame from the controls, lets readScriptLine change it by one line and writes it
    // back, so settings carry over from line to line. The hook must draw from the frame it is
    // given, because the controls hold the old values until showFrame runs. Without drawing the
    // hook stays empty.
    ScriptFrame frame = frameFromControls();
    DrawHook hook;
    if (drawing)
        hook = [this](DrawRequest request, ScriptFrame& f) {
            switch (request) {
            case DrawRequest::Background: drawBackground(f.background); break;
            case DrawRequest::Foreground: drawForeground(f.foreground, f); break;
            case DrawRequest::Redraw: drawFrame(f); break;
            }
        };
    readScriptLine(currentLineLabel->text(), frame, isFile, hook);
    showFrame(frame);
}

bool ScriptWriter::interpretLineAndDraw()
{
    if (lineCount() == 0)
        return false;
    interpret(true);
    return true;
}

void ScriptWriter::interpretLineSettings()
{
    if (lineCount() > 0)
        interpret(false);
}

// --- Stepping ---

void ScriptWriter::showCaretLine()
{
    caretLineLabel->setText(QStringLiteral("LINE:%1").arg(scriptEdit->textCursor().blockNumber() + 1));
}

void ScriptWriter::selectStepLine()
{
    selectLine(stepLine);
    showCaretLine();
}

void ScriptWriter::goHome()
{
    Quiet quiet(quiet_);
    scriptEdit->setFocus();
    scriptEdit->moveCursor(QTextCursor::Start);
    nextLineStart = 0;
    frameStartButton->setEnabled(true);
    nextLineButton->setEnabled(true);
    stepLine = 0;
    showCaretLine();
    if (lineCount() == 0)
        return;
    currentLineLabel->setText(lineText(0));
    selectLine(0);
    interpretLineAndDraw();
}

void ScriptWriter::interpretNextLine()
{
    // A step is possible up to index count - 2. With 5 lines it goes from 3 to 4, the last one,
    // and is refused at 4; with a single line it is refused at once, as 0 is above -1.
    const int count = lineCount();
    if (count == 0 || stepLine > count - 2)
        return;
    Quiet quiet(quiet_);
    ++stepLine;
    currentLineLabel->setText(lineText(stepLine));
    scriptEdit->setFocus();
    selectLine(stepLine);
    interpretLineAndDraw();
    showCaretLine();
}

void ScriptWriter::backToFrameStart()
{
    if (stepLine <= 0)
        return;
    Quiet quiet(quiet_);
    --stepLine;
    if (lineCount() > 0)
        currentLineLabel->setText(lineText(stepLine));
    if (stepLine == 0)
        goHome();
    else
        selectStepLine();
    findFrameStart();
}

void ScriptWriter::findFrameStart()
{
    // Looks upward for the marker, which may stand anywhere in a line but must match in case.
    // Lines passed on the way are shown in the label and not interpreted. After 1000 rounds the
    // search gives up and stays on the line it has reached.
    for (int i = 0; i < 1000; ++i) {
        if (stepLine > 1)
            --stepLine;
        currentLineLabel->setText(lineText(stepLine));
        if (currentLineLabel->text().contains(QLatin1String("-FRAME START")) || stepLine <= 1)
            break;
    }
    // Where the search stopped is where the next ">>" goes on from.
    selectStepLine();
}

// --- Drawing ---

void ScriptWriter::drawFromControls()
{
    // drawFrame gets the frame by reference and may change it, so the result is written back to
    // the controls.
    ScriptFrame frame = frameFromControls();
    drawFrame(frame);
    showFrame(frame);
}

void ScriptWriter::testFramePositioning()
{
    // One existing picture is enough to go on, as drawFrame skips the other.
    const ScriptFrame frame = frameFromControls();
    if (!isFile(frame.background) && !isFile(frame.foreground)) {
        platform::ui::messageBox(this,
                                 tr("There is nothing to position yet.\nChoose a background picture and a "
                                    "foreground picture first."),
                                 tr("Test Frame Positioning"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
        return;
    }
    drawFromControls();
}

void ScriptWriter::centreForeground()
{
    // The controls are set before drawing because drawFromControls reads the frame from them.
    zoomEdit->setText(QStringLiteral("100"));
    densityEdit->setText(QStringLiteral("100"));
    writeMovementCheck->setChecked(true);
    movementCombo->setCurrentIndex(int(Movement::CenterStage));
    writeZoomMovementCheck->setChecked(true);
    zoomMovementCombo->setCurrentIndex(0);
    movementStepEdit->setText(QStringLiteral("0"));
    zoomStepEdit->setText(QStringLiteral("0"));
    drawFromControls();
}

// The order matters: drawForeground paints onto whatever the preview shows, so the background must
// be there first. Without a background file the former picture stays as the base.
void ScriptWriter::drawFrame(ScriptFrame& frame)
{
    if (isFile(frame.background))
        drawBackground(frame.background);
    if (isFile(frame.foreground))
        drawForeground(frame.foreground, frame);
}

// The stepping methods set quiet_, so an unreadable picture does not interrupt them with a dialog.
void ScriptWriter::pictureError(const QString& path, const QString& reason)
{
    if (quiet_)
        return;
    platform::ui::messageBox(this,
                             tr("Cannot read the picture \"%1\".\n%2").arg(QDir::toNativeSeparators(path), reason),
                             QStringLiteral("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
}

void ScriptWriter::drawBackground(const QString& path)
{
    if (!isFile(path))
        return;
    if (!isBitmapName(path)) {
        platform::ui::messageBox(this, tr("Backgrounds must be Bitmap Files Only. *.bmp"), tr("Information"),
                                 platform::ui::Buttons::YesNoCancel, platform::ui::Icon::Information);
        return;
    }
    // A failed read gives a null image and puts the reason into result; the preview then keeps its
    // former picture.
    platform::CodecResult result;
    const QImage picture = platform::readBmp(path, &result);
    if (picture.isNull()) {
        pictureError(path, result.message);
        return;
    }
    previewWindow_->showPicture(picture);
    previewWindow_->setClientSize(picture.width(), picture.height());
    platform::ui::letRun();
    previewWindow_->show();
}

// Draws the picture at path with the position, zoom and density from the controls. The path itself
// is not stored in the frame.
void ScriptWriter::drawForegroundFromControls(const QString& path)
{
    ScriptFrame frame = frameFromControls();
    drawForeground(path, frame);
    showFrame(frame);
}

void ScriptWriter::drawForeground(const QString& path, ScriptFrame& frame)
{
    if (!isFile(path))
        return;
    if (!isBitmapName(path)) {
        platform::ui::messageBox(this, tr("Bitmap Files Only. *.bmp"), tr("Information"),
                                 platform::ui::Buttons::YesNoCancel, platform::ui::Icon::Information);
        return;
    }
    platform::CodecResult result;
    const QImage foreground = platform::readBmp(path, &result);
    if (foreground.isNull()) {
        pictureError(path, result.message);
        return;
    }
    // Works on a copy of the picture in the preview, not on a freshly read background. A second
    // call without drawBackground in between therefore paints over the first foreground instead of
    // moving it.
    QImage picture = platform::copiedBitmap(previewWindow_->picture());
    const ForegroundPlan plan = planForeground(frame, foreground.size(), picture.size());
    const ZoomedForeground zoomed = zoomForeground(foreground, plan, picture.size());
    platform::ui::letRun();
    // From 100 upwards the foreground is pasted at full strength; 99 already goes through
    // pasteFaded.
    if (plan.density >= 100) {
        pasteOpaque(picture, zoomed.pixels, zoomed.at);
    } else {
        pasteFaded(picture, zoomed, fadeLevel(plan.density));
        // The picture buffer held the foreground for the fade and is left small.
        imageBrowser_->storePicture(platform::resizedBitmap(foreground, 1, 100, platform::colors::white));
    }
    previewWindow_->showPicture(picture);
    platform::ui::letRun();
    previewWindow_->setClientSize(picture.width(), picture.height());
    if (previewWindow_->isHidden())
        previewWindow_->show();
}
