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
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

namespace {

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool isBitmapName(const QString& path) { return QFileInfo(path).suffix().toUpper() == QLatin1String("BMP"); }

void setLabelColour(QLabel* label, bool red)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, red ? Qt::red : Qt::black);
    label->setPalette(palette);
}

// Marks a stretch of work whose errors are not shown.
class Quiet {
public:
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
    f.background = Label1->text();
    f.backgroundMissing = Label1->palette().color(QPalette::WindowText) == Qt::red;
    f.useBackground = CheckBox1->isChecked();
    f.foreground = Label3->text();
    f.foregroundMissing = Label3->palette().color(QPalette::WindowText) == Qt::red;
    f.useForeground = CheckBox2->isChecked();
    f.left = Edit5->text();
    f.top = Edit6->text();
    f.zoom = Edit3->text();
    f.density = Edit4->text();
    f.usePosition = CheckBox8->isChecked();
    f.movement = Movement(std::max(0, ComboBox1->currentIndex()));
    f.useMovement = CheckBox3->isChecked();
    f.movementStep = Edit1->text();
    f.zoomMovement = ZoomMovement(std::max(0, ComboBox2->currentIndex()));
    f.useZoomMovement = CheckBox4->isChecked();
    f.zoomStep = Edit2->text();
    f.densityMovement = DensityMovement(std::max(0, ComboBox3->currentIndex()));
    f.useDensityMovement = CheckBox5->isChecked();
    f.densityStep = Edit7->text();
    return f;
}

void ScriptWriter::showFrame(const ScriptFrame& f)
{
    Label1->setText(f.background);
    setLabelColour(Label1, f.backgroundMissing);
    CheckBox1->setChecked(f.useBackground);
    Label3->setText(f.foreground);
    setLabelColour(Label3, f.foregroundMissing);
    CheckBox2->setChecked(f.useForeground);
    Edit5->setText(f.left);
    Edit6->setText(f.top);
    Edit3->setText(f.zoom);
    Edit4->setText(f.density);
    CheckBox8->setChecked(f.usePosition);
    ComboBox1->setCurrentIndex(int(f.movement));
    CheckBox3->setChecked(f.useMovement);
    Edit1->setText(f.movementStep);
    ComboBox2->setCurrentIndex(int(f.zoomMovement));
    CheckBox4->setChecked(f.useZoomMovement);
    Edit2->setText(f.zoomStep);
    ComboBox3->setCurrentIndex(int(f.densityMovement));
    CheckBox5->setChecked(f.useDensityMovement);
    Edit7->setText(f.densityStep);
}

// --- Interpreting ---

void ScriptWriter::interpret(bool drawing)
{
    ScriptFrame frame = frameFromControls();
    DrawHook hook;
    if (drawing)
        hook = [this](DrawRequest request, ScriptFrame& f) {
            switch (request) {
            case DrawRequest::Background: do_back(f.background); break;
            case DrawRequest::Foreground: drawForeground(f.foreground, f); break;
            case DrawRequest::Redraw: drawFrame(f); break;
            }
        };
    readScriptLine(Label14->text(), frame, isFile, hook);
    showFrame(frame);
}

bool ScriptWriter::do_frame()
{
    if (lineCount() == 0)
        return false;
    interpret(true);
    return true;
}

void ScriptWriter::do_framesettings()
{
    if (lineCount() > 0)
        interpret(false);
}

// --- Stepping ---

void ScriptWriter::UpdateCursorPos()
{
    Label12->setText(QStringLiteral("LINE:%1").arg(rmemo1->textCursor().blockNumber() + 1));
}

void ScriptWriter::findlineit()
{
    selectLine(scriptline);
    UpdateCursorPos();
}

void ScriptWriter::BitBtn13Click()
{
    Quiet quiet(quiet_);
    rmemo1->setFocus();
    rmemo1->moveCursor(QTextCursor::Start);
    scriptpos = 0;
    BitBtn10->setEnabled(true);
    BitBtn12->setEnabled(true);
    scriptline = 0;
    UpdateCursorPos();
    if (lineCount() == 0)
        return;
    Label14->setText(lineText(0));
    selectLine(0);
    do_frame();
}

void ScriptWriter::BitBtn12Click()
{
    const int count = lineCount();
    if (count == 0 || scriptline > count - 2)
        return;
    Quiet quiet(quiet_);
    ++scriptline;
    Label14->setText(lineText(scriptline));
    rmemo1->setFocus();
    selectLine(scriptline);
    do_frame();
    UpdateCursorPos();
}

void ScriptWriter::BitBtn10Click()
{
    if (scriptline <= 0)
        return;
    Quiet quiet(quiet_);
    --scriptline;
    if (lineCount() > 0)
        Label14->setText(lineText(scriptline));
    if (scriptline == 0)
        BitBtn13Click();
    else
        findlineit();
    do_frameback();
}

void ScriptWriter::do_frameback()
{
    for (int i = 0; i < 1000; ++i) {
        if (scriptline > 1)
            --scriptline;
        Label14->setText(lineText(scriptline));
        if (Label14->text().contains(QLatin1String("-FRAME START")) || scriptline <= 1)
            break;
    }
    // Where the search stopped is where the next ">>" goes on from.
    findlineit();
}

// --- Drawing ---

void ScriptWriter::Draw()
{
    ScriptFrame frame = frameFromControls();
    drawFrame(frame);
    showFrame(frame);
}

void ScriptWriter::BitBtn11Click()
{
    const ScriptFrame frame = frameFromControls();
    if (!isFile(frame.background) && !isFile(frame.foreground)) {
        platform::ui::messageBox(this,
                                 tr("There is nothing to position yet.\nChoose a background picture and a "
                                    "foreground picture first."),
                                 tr("Test Frame Positioning"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
        return;
    }
    Draw();
}

void ScriptWriter::Button2Click()
{
    Edit3->setText(QStringLiteral("100"));
    Edit4->setText(QStringLiteral("100"));
    CheckBox3->setChecked(true);
    ComboBox1->setCurrentIndex(int(Movement::CenterStage));
    CheckBox4->setChecked(true);
    ComboBox2->setCurrentIndex(0);
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    Draw();
}

void ScriptWriter::drawFrame(ScriptFrame& frame)
{
    if (isFile(frame.background))
        do_back(frame.background);
    if (isFile(frame.foreground))
        drawForeground(frame.foreground, frame);
}

void ScriptWriter::pictureError(const QString& path, const QString& reason)
{
    if (quiet_)
        return;
    platform::ui::messageBox(this,
                             tr("Cannot read the picture \"%1\".\n%2").arg(QDir::toNativeSeparators(path), reason),
                             QStringLiteral("Error"), platform::ui::Buttons::Ok, platform::ui::Icon::Error);
}

void ScriptWriter::do_back(const QString& path)
{
    if (!isFile(path))
        return;
    if (!isBitmapName(path)) {
        platform::ui::messageBox(this, tr("Backgrounds must be Bitmap Files Only. *.bmp"), tr("Information"),
                                 platform::ui::Buttons::YesNoCancel, platform::ui::Icon::Information);
        return;
    }
    platform::CodecResult result;
    const QImage picture = platform::readBmp(path, &result);
    if (picture.isNull()) {
        pictureError(path, result.message);
        return;
    }
    previewWindow->Image1->setBitmap(picture);
    previewWindow->setClientSize(picture.width(), picture.height());
    platform::ui::letRun();
    previewWindow->show();
}

void ScriptWriter::do_front(const QString& path)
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
    QImage picture = platform::copiedBitmap(previewWindow->Image1->bitmap());
    const ForegroundPlan plan = planForeground(frame, foreground.size(), picture.size());
    const ZoomedForeground zoomed = zoomForeground(foreground, plan, picture.size());
    platform::ui::letRun();
    if (plan.density >= 100) {
        pasteOpaque(picture, zoomed.pixels, zoomed.at);
    } else {
        pasteFaded(picture, zoomed, fadeLevel(plan.density));
        // The picture buffer held the foreground for the fade and is left small.
        imageBrowser->pictureBox->setBitmap(platform::resizedBitmap(foreground, 1, 100, platform::colors::white));
    }
    previewWindow->Image1->setBitmap(picture);
    platform::ui::letRun();
    previewWindow->setClientSize(picture.width(), picture.height());
    if (previewWindow->isHidden())
        previewWindow->show();
}
