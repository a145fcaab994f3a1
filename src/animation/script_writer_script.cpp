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
#include "app/main_window.h"
#include "app/windows.h"
#include "platform/programfolder.h"
#include "platform/richtext.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/messagebox.h"
#include "text/textfiledialog.h"

namespace {

QString autosavePath()
{
    return platform::programFolder() + QStringLiteral("bin/script$Temp.rtf");
}

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void showError(QWidget* parent, const QString& text)
{
    platform::ui::messageBox(parent, text, QStringLiteral("Error"), platform::ui::Buttons::Ok,
                             platform::ui::Icon::Error);
}

} // namespace

// --- Lines ---

int ScriptWriter::lineCount() const
{
    const QTextDocument* doc = rmemo1->document();
    if (doc->isEmpty())
        return 0;
    // A last line break ends the line before it; it does not start another.
    return doc->blockCount() - (doc->lastBlock().text().isEmpty() ? 1 : 0);
}

QString ScriptWriter::lineText(int index) const
{
    return rmemo1->document()->findBlockByNumber(index).text();
}

void ScriptWriter::selectLine(int index)
{
    const QTextBlock block = rmemo1->document()->findBlockByNumber(index);
    if (!block.isValid())
        return;
    QTextCursor cursor(rmemo1->document());
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    rmemo1->setTextCursor(cursor);
    scriptpos = block.position() + block.length();
}

void ScriptWriter::appendLine(const QString& line)
{
    QTextCursor cursor(rmemo1->document());
    cursor.movePosition(QTextCursor::End);
    // New lines start plain; the colouriser gives them their colours.
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(line, QTextCharFormat());
}

void ScriptWriter::clearScript()
{
    rmemo1->clear();
    rmemo1->document()->setModified(false);
}

// --- Writer ---

void ScriptWriter::BitBtn3Click()
{
    FrameBlockChoices c;
    c.position = CheckBox8->isChecked();
    c.left = Edit5->text();
    c.top = Edit6->text();
    c.zoom = Edit3->text();
    c.density = Edit4->text();
    c.background = CheckBox1->isChecked();
    c.backgroundPath = Label1->text();
    c.backgroundExists = isFile(c.backgroundPath);
    c.foreground = CheckBox2->isChecked();
    c.foregroundPath = Label3->text();
    c.foregroundExists = isFile(c.foregroundPath);
    c.movement = CheckBox3->isChecked();
    c.movementName = ComboBox1->currentText();
    c.movementStep = Edit1->text();
    c.zoomMovement = CheckBox4->isChecked();
    c.zoomMovementName = ComboBox2->currentText();
    c.zoomStep = Edit2->text();
    c.densityMovement = CheckBox5->isChecked();
    c.densityMovementName = ComboBox3->currentText();
    c.densityStep = Edit7->text();

    appendLine(kFrameStart);
    for (const QString& line : frameBlockLines(c)) {
        appendLine(line);
        Label14->setText(line);
        // The controls follow each line, so the next block goes on from here.
        do_framesettings();
    }
    appendLine(kFrameEnd);
    BitBtn7Click();
    do_frame();
    if (CheckBox7->isChecked())
        increment(ListBox1, Label1);
    if (CheckBox6->isChecked())
        increment(ListBox2, Label3);
}

void ScriptWriter::increment(QListWidget* list, QLabel* label)
{
    // The list's last file is never reached this way.
    const int next = list->currentRow() + 1;
    if (next > list->count() - 2)
        return;
    list->setCurrentRow(next);
    label->setText(list->item(next)->text());
}

// --- Colours and the example ---

void ScriptWriter::BitBtn7Click()
{
    QTextDocument* doc = rmemo1->document();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const std::optional<ScriptLineStyle> style = scriptLineStyle(block.text());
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

void ScriptWriter::Label9Click()
{
    if (checksave())
        writeExample();
}

void ScriptWriter::writeExample()
{
    rmemo1->clear();
    // One edit for the whole example: the editor lays its text out once, not
    // once a line, and one undo takes it back.
    QTextCursor whole(rmemo1->document());
    whole.beginEditBlock();
    for (const QString& line : exampleScript())
        appendLine(line);
    BitBtn7Click();
    whole.endEditBlock();
}

// --- File lists ---

bool ScriptWriter::loadList(QListWidget* list)
{
    const QString name = animationManager->OpenDialog1(this);
    if (name.isEmpty())
        return false;
    const PlayListRead read = readPlayList(name);
    if (!read.ok()) {
        showError(this, read.error);
        return false;
    }
    list->clear();
    list->addItems(read.entries);
    return true;
}

void ScriptWriter::BitBtn1Click() { loadList(ListBox1); }

void ScriptWriter::BitBtn2Click() { loadList(ListBox2); }

void ScriptWriter::ListBox1Click()
{
    if (ListBox1->currentRow() < 0)
        return;
    Label1->setText(ListBox1->currentItem()->text());
    if (isFile(Label1->text()))
        do_back(Label1->text());
}

void ScriptWriter::ListBox2Click()
{
    if (ListBox2->currentRow() < 0)
        return;
    Label3->setText(ListBox2->currentItem()->text());
    if (isFile(Label3->text()))
        Draw();
}

// --- Script files ---

bool ScriptWriter::saveScript()
{
    if (!mainWindow->SaveDialog->Execute(this))
        return false;
    const QString name = mainWindow->SaveDialog->FileName;
    if (QString reason; !platform::saveRtfFile(name, rmemo1->document(), &reason)) {
        platform::ui::showCannotCreate(this, name, reason);
        return false;
    }
    rmemo1->document()->setModified(false);
    return true;
}

bool ScriptWriter::checksave()
{
    if (!rmemo1->document()->isModified())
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

void ScriptWriter::BitBtn6Click()
{
    if (checksave())
        clearScript();
}

void ScriptWriter::BitBtn5Click()
{
    if (!checksave() || !mainWindow->OpenDialog->Execute(this))
        return;
    const QString name = mainWindow->OpenDialog->FileName;
    if (const platform::DocumentLoad load = rmemo1->loadFromFile(name); !load.loaded)
        showError(this, tr("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(name), load.error));
}

void ScriptWriter::BitBtn4Click() { saveScript(); }

void ScriptWriter::BitBtn8Click()
{
    if (checksave())
        close();
}

void ScriptWriter::BitBtn9Click()
{
    // Nothing is left to autosave, so the last autosave keeps the script.
    clearScript();
    close();
}

void ScriptWriter::closeEvent(QCloseEvent* event)
{
    if (QString reason; rmemo1->document()->isModified() && !platform::saveRtfFile(autosavePath(), rmemo1->document(), &reason))
        platform::ui::showCannotCreate(this, autosavePath(), reason);
    QWidget::closeEvent(event);
}

void ScriptWriter::showScript()
{
    // An open window's script may hold changes the autosave does not.
    if (!isVisible() && QFileInfo::exists(autosavePath()) && !rmemo1->loadFromFile(autosavePath()).loaded)
        showError(this, tr("Cannot open file \"%1\".").arg(QDir::toNativeSeparators(autosavePath())));
    show();
    raise();
    activateWindow();
}
