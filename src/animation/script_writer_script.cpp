// The script as a document: its lines, the writer, the colours, the example,
// the file lists and the script's files.
#include "animation/script_writer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "animation/animation_manager.h"
#include "animation/playlist.h"
#include "animation/scripttext.h"
#include "app/main_frame.h"
#include "platform/programfolder.h"
#include "platform/richtext.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/messagebox.h"
#include "text/textfiledialog.h"
#include "platform/localfiles.h"
#include "platform/localnames.h"
#include "platform/cappedfile.h"

namespace {

// One fixed file holds the autosave: closeEvent writes it and showScript loads it, so both must
// take the path from here.
QString autosavePath()
{
    return platform::programFolder() + QStringLiteral("bin/script$Temp.rtf");
}

bool isFile(const QString& path) { return !path.isEmpty() && platform::isLocalFile(path); }

void showError(QWidget* parent, const QString& text)
{
    platform::ui::messageBox(parent, text, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                             platform::ui::Icon::Error);
}

} // namespace

// --- Lines ---

int ScriptWriter::lineCount() const
{
    // An empty document still has one block, so emptiness is tested before counting. The text "a",
    // break, "b", break has three blocks, the last one empty, and counts as two lines.
    const QTextDocument* doc = scriptEdit->document();
    if (doc->isEmpty())
        return 0;
    // A last line break ends the line before it; it does not start another.
    return doc->blockCount() - (doc->lastBlock().text().isEmpty() ? 1 : 0);
}

QString ScriptWriter::lineText(int index) const
{
    // Indexes start at 0. One outside the document finds an invalid block, whose text is empty, so
    // the caller gets an empty string rather than a failure.
    return scriptEdit->document()->findBlockByNumber(index).text();
}

void ScriptWriter::selectLine(int index)
{
    const QTextBlock block = scriptEdit->document()->findBlockByNumber(index);
    if (!block.isValid())
        return;
    QTextCursor cursor(scriptEdit->document());
    cursor.setPosition(block.position());
    // A block's length includes its closing break, so one less keeps the break out of the
    // selection. A line "ab" at position 0 has length 3: the selection runs from 0 to 2 and
    // nextLineStart becomes 3.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    scriptEdit->setTextCursor(cursor);
    nextLineStart = block.position() + block.length();
}

void ScriptWriter::appendLine(const QString& line)
{
    QTextCursor cursor(scriptEdit->document());
    // An empty last block is filled instead of gaining a successor, so the first line of an empty
    // script does not end up under a blank one.
    cursor.movePosition(QTextCursor::End);
    // New lines start plain; the colouriser gives them their colours.
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(line, QTextCharFormat());
}

void ScriptWriter::clearScript()
{
    scriptEdit->clear();
    // askToSaveChanges and closeEvent take the modified flag as the sign of unsaved work. Left
    // set, an emptied script would raise the save question and overwrite the autosave on closing.
    scriptEdit->document()->setModified(false);
}

// --- Writer ---

void ScriptWriter::addFrameToScript()
{
    // All choices are copied out of the controls before any line is written, because
    // interpretLineSettings changes the controls while the loop runs. Reading them later would mix
    // old and new values.
    FrameBlockChoices c;
    c.position = writePositionCheck->isChecked();
    c.left = leftEdit->text();
    c.top = topEdit->text();
    c.zoom = zoomEdit->text();
    c.density = densityEdit->text();
    c.background = writeBackgroundCheck->isChecked();
    c.backgroundPath = backgroundPathLabel->text();
    c.backgroundExists = isFile(c.backgroundPath);
    c.foreground = writeForegroundCheck->isChecked();
    c.foregroundPath = foregroundPathLabel->text();
    c.foregroundExists = isFile(c.foregroundPath);
    c.movement = writeMovementCheck->isChecked();
    c.movementName = movementCombo->currentText();
    c.movementStep = movementStepEdit->text();
    c.zoomMovement = writeZoomMovementCheck->isChecked();
    c.zoomMovementName = zoomMovementCombo->currentText();
    c.zoomStep = zoomStepEdit->text();
    c.densityMovement = writeDensityMovementCheck->isChecked();
    c.densityMovementName = densityMovementCombo->currentText();
    c.densityStep = densityStepEdit->text();

    appendLine(kFrameStart);
    for (const QString& line : frameBlockLines(c)) {
        appendLine(line);
        currentLineLabel->setText(line);
        // The controls follow each line, so the next block goes on from here.
        interpretLineSettings();
    }
    appendLine(kFrameEnd);
    colorize();
    interpretLineAndDraw();
    // The lists move on after the block is written, so this frame uses the file now shown and the
    // next call picks up the following one.
    if (incrementBackgroundCheck->isChecked())
        increment(backgroundList, backgroundPathLabel);
    if (incrementForegroundCheck->isChecked())
        increment(foregroundList, foregroundPathLabel);
}

// With no row selected currentRow is -1, so the first call picks row 0. In a list of five files
// the rows go up to 3, and further calls change nothing.
void ScriptWriter::increment(QListWidget* list, QLabel* label)
{
    // The list's last file is never reached this way.
    const int next = list->currentRow() + 1;
    // Short lists end here too: an empty one gives -2 and a single file -1, so item(next) below is
    // not null.
    if (next > list->count() - 2)
        return;
    list->setCurrentRow(next);
    label->setText(list->item(next)->text());
}

// --- Colours and the example ---

void ScriptWriter::colorize()
{
    QTextDocument* doc = scriptEdit->document();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const std::optional<ScriptLineStyle> style = scriptLineStyle(block.text());
        // A line without a style keeps the format it already has, even colours from an earlier
        // run.
        if (!style)
            continue;
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(style->bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(style->italic);
        format.setForeground(QColor::fromRgb(platform::toQRgb(style->color)));
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void ScriptWriter::showExample()
{
    if (askToSaveChanges())
        writeExample();
}

void ScriptWriter::writeExample()
{
    scriptEdit->clear();
    // One edit for the whole example: the editor lays its text out once, not
    // once a line, and one undo takes it back.
    QTextCursor whole(scriptEdit->document());
    // Edit blocks nest per document: the edits of appendLine and colorize's own block fall inside
    // this one, which ends at endEditBlock below. Begin and end must stay paired.
    whole.beginEditBlock();
    for (const QString& line : exampleScript())
        appendLine(line);
    colorize();
    whole.endEditBlock();
}

// --- File lists ---

bool ScriptWriter::loadList(QListWidget* list)
{
    const QString name = animationManager_->choosePlayListToOpen(this);
    if (name.isEmpty())
        return false;
    const PlayListRead read = readPlayList(name);
    if (!read.ok()) {
        showError(this, read.error);
        return false;
    }
    // Reached only after a good read, so a choice given up or an unreadable list leaves the old
    // entries in place.
    list->clear();
    list->addItems(read.entries);
    return true;
}

void ScriptWriter::loadBackgrounds() { loadList(backgroundList); }

void ScriptWriter::loadForegrounds() { loadList(foregroundList); }

void ScriptWriter::chooseBackground()
{
    if (backgroundList->currentRow() < 0)
        return;
    backgroundPathLabel->setText(backgroundList->currentItem()->text());
    if (isFile(backgroundPathLabel->text()))
        drawBackground(backgroundPathLabel->text());
}

void ScriptWriter::chooseForeground()
{
    if (foregroundList->currentRow() < 0)
        return;
    foregroundPathLabel->setText(foregroundList->currentItem()->text());
    if (isFile(foregroundPathLabel->text()))
        drawFromControls();
}

// --- Script files ---

bool ScriptWriter::saveScript()
{
    // The result is true only once the file is written. A cancelled dialog and a failed write both
    // give false, which askToSaveChanges passes on to stop its caller.
    TextFileDialog* dialog = mainFrame_.textFileDialog(TextFileDialog::Kind::Save);
    if (!dialog->Execute(this))
        return false;
    const QString name = dialog->FileName;
    if (QString reason; !platform::saveRtfFile(name, scriptEdit->document(), &reason)) {
        platform::ui::showCannotCreate(this, name, reason);
        return false;
    }
    scriptEdit->document()->setModified(false);
    return true;
}

// True means the caller may discard or replace the script, false that it must stop. An unmodified
// script needs no question.
bool ScriptWriter::askToSaveChanges()
{
    if (!scriptEdit->document()->isModified())
        return true;
    switch (platform::ui::confirm(this, tr("Script has changed. Save?"))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the script.
        return saveScript();
    case platform::ui::Answer::No:
        return true;
    default:
        return false;
    }
}

void ScriptWriter::newScript()
{
    if (askToSaveChanges())
        clearScript();
}

void ScriptWriter::openScript()
{
    TextFileDialog* dialog = mainFrame_.textFileDialog(TextFileDialog::Kind::Open);
    if (!askToSaveChanges() || !dialog->Execute(this))
        return;
    const QString name = dialog->FileName;
    // Looked at before the editor takes the text, which it would lay out whole.
    const platform::CappedFileRead read = platform::readCappedFile(name, platform::FileKind::Document);
    // A failed read counts as 0, just like a file without an overlong line; loadFromFile then
    // tries the file itself and reports its own error.
    if (const qsizetype line = read.ok() ? firstOverlongLine(read.bytes) : 0) {
        showError(this, tr("Cannot open file \"%1\". Line %2 is longer than %3 bytes; it is no script.")
                            .arg(QDir::toNativeSeparators(name))
                            .arg(line)
                            .arg(kMaxScriptLineBytes));
        return;
    }
    if (const platform::DocumentLoad load = scriptEdit->loadFromFile(name); !load.loaded)
        showError(this, tr("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(name), load.error));
}

void ScriptWriter::save() { saveScript(); }

void ScriptWriter::done()
{
    // Answering No leaves the modified flag set, so closing still writes the script to the
    // autosave.
    if (askToSaveChanges())
        close();
}

void ScriptWriter::cancel()
{
    // Nothing is left to autosave, so the last autosave keeps the script.
    clearScript();
    close();
}

void ScriptWriter::closeEvent(QCloseEvent* event)
{
    // An unmodified script leaves the autosave file as it was. A failed write is reported, but the
    // window closes all the same.
    if (QString reason; scriptEdit->document()->isModified()
                        && !platform::saveRtfFile(autosavePath(), scriptEdit->document(), &reason))
        platform::ui::showCannotCreate(this, autosavePath(), reason);
    QWidget::closeEvent(event);
}

void ScriptWriter::showScript()
{
    // An open window's script may hold changes the autosave does not.
    if (!isVisible() && platform::localPathExists(autosavePath()) && !scriptEdit->loadFromFile(autosavePath()).loaded)
        showError(this, tr("Cannot open file \"%1\".").arg(QDir::toNativeSeparators(autosavePath())));
    // show serves a hidden window, raise and activateWindow one that is already open behind
    // others. A failed load does not keep the window from opening.
    show();
    raise();
    activateWindow();
}
