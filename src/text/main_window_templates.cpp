// The HTML editor's document: templates, the save question, Save As, a new
// file, word wrap and the editor's font and colour.
#include "app/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "app/information_dialog.h"
#include "app/preferences_window.h"
#include "app/windows.h"
#include "platform/programfolder.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"
#include "text/documentformat.h"
#include "text/textfiledialog.h"
#include "text/usertags.h"

platform::TextAttributes MainWindow::CurrHText()
{
    return RichEdit2->currentAttributes();
}

// Runs the save question before it reads anything, so a Cancel leaves the page as it was. False
// covers both a stopped question and a failed load; only the load reports an error.
bool MainWindow::OpenTemplate(const QString& name)
{
    if (!CheckHTMLSave())
        return false;
    // The name is joined on without a separator, so any separator has to come from the folder
    // string itself.
    const QString file = usertags::dataFolder(platform::programFolder()) + name;
    // Templates are read as what they hold, whatever their extension says.
    const platform::DocumentLoad load = RichEdit2->loadFromFile(file);
    if (!load.loaded) {
        informationDialog->mbox(tr("Unable to read the template"), QDir::toNativeSeparators(file), load.error, QString(),
                        QString(), InformationDialog::OkOnly);
        return false;
    }
    // CheckHTMLSave puts this label's text in its question. The template's own path is kept out of
    // it, so the page counts as a new one.
    Label66->setText(tr("Untitled.html"));
    RichEdit2->setFocus();
    // An untouched template must not raise the save question when the next one is opened.
    RichEdit2->document()->setModified(false);
    if (load.dropped.any())
        platform::ui::messageBox(this, droppedNotice(file, load.dropped), tr("Open"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
    return true;
}

void MainWindow::setcourier()
{
    // Starting from the present font keeps its size and weight. The style hint lets Qt choose
    // another typewriter face where Courier is not installed.
    QFont courier = RichEdit2->editorFont();
    courier.setFamily(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    RichEdit2->setEditorFont(courier);
    RichEdit2->setEditorColor(Qt::black);
    // The flag is cleared whatever set it, earlier edits included, so call this only when no
    // unsaved text is waiting.
    RichEdit2->document()->setModified(false);
}

void MainWindow::SaveTemplate(const QString& name)
{
    // Neither Label66 nor the modified flag is touched here: storing the page as a template does
    // not name the page.
    const QString file = usertags::dataFolder(platform::programFolder()) + name;
    if (!platform::saveDocumentFile(file, RichEdit2->document(), false))
        informationDialog->mbox(tr("Unable to write to file"), QDir::toNativeSeparators(file), QString(), QString(),
                        QString(), InformationDialog::OkOnly);
}

// n must be 1 to 4, as it picks the question by n - 1 and the file by n: 3 asks kQuestions[2] and
// writes TEMPLATE3.HTML.
void MainWindow::SaveTemplateItem(int n)
{
    static const char* const kQuestions[] = {
        "OK to replace Template One on the left side bar?", "OK to replace Template 2 on the left side bar?",
        "OK to replace the Template 3 on the left side bar?", "OK to replace Template 4 on the left side bar?"};
    const int answer = informationDialog->mbox(tr(kQuestions[n - 1]), QString(), tr("The currents contents of the page will"),
                                       tr("become the template under that button"), QString(), InformationDialog::YesNo);
    // Only a Yes replaces a template; closing the box keeps it.
    if (answer == 0)
        SaveTemplate(QStringLiteral("TEMPLATE%1.HTML").arg(n));
}

// True means the caller may replace the text. Unmodified text passes without a question, and a Yes
// passes only if the file was really written.
bool MainWindow::CheckHTMLSave()
{
    if (!RichEdit2->document()->isModified())
        return true;
    switch (platform::ui::confirm(this, tr("Save changes to %1?").arg(Label66->text()))) {
    case platform::ui::Answer::Yes:
        // Going on after a save that did not happen would lose the text.
        return HFileSaveAs();
    case platform::ui::Answer::No:
        return true;
    // Any answer but Yes or No stops the caller, so closing the question cannot discard text.
    default:
        return false;
    }
}

// False when the dialog is cancelled, the overwrite is refused or the write fails. The label and
// the modified flag change only after a successful write, so the text still counts as unsaved
// until then.
bool MainWindow::HFileSaveAs()
{
    TextFileDialog* saveDialog = textFileDialog(TextFileDialog::Kind::Save);
    if (!saveDialog->Execute(this))
        return false;
    const QString name = saveDialog->FileName;
    if (QFileInfo::exists(name)
        && platform::ui::confirm(this, tr("OK to overwrite %1").arg(name)) != platform::ui::Answer::Yes)
        return false;
    // The mode follows the chosen name and has to be set before saveToFile runs.
    RichEdit2->setPlainTextMode(writesPlainText(name, true));
    if (QString reason; !RichEdit2->saveToFile(name, &reason)) {
        platform::ui::showCannotCreate(this, name, reason);
        return false;
    }
    Label66->setText(name);
    RichEdit2->document()->setModified(false);
    return true;
}

void MainWindow::SpeedButton95Click()
{
    if (RichEdit2->document()->isModified() && !CheckHTMLSave())
        return;
    // Reached only once the old text is unmodified, saved or given up by a No.
    RichEdit2->clear();
    RichEdit2->document()->setModified(false);
}

void MainWindow::ExampleMovieScript1Click()
{
    PageControl1->setCurrentWidget(TabSheet4);
    platform::ui::letRun();
    // click() acts as a press by the user and does nothing while the button is disabled, so the
    // tab is changed first.
    ToolButton39->click();
}

// Replaces the text without asking, so it suits only a moment when there is nothing to lose. The
// hint is marked unmodified, or the first template opened would ask to save it.
void MainWindow::startHtmlEditor()
{
    if (preferencesWindow->htmlHintCheck->isChecked())
        RichEdit2->setPlainText(tr("Save your page as Rich Text (*.RTF) to keep its fonts and colours; "
                                   "a web page (*.html, *.htm) or a text file (*.txt) keeps only the words."));
    else
        RichEdit2->clear();
    RichEdit2->document()->setModified(false);
}

void MainWindow::setHtmlWrap(bool on)
{
    RichEdit2->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    // Keeps the check mark in step with the editor, whoever calls this.
    Wordwrap1->setChecked(on);
}

void MainWindow::chooseEditorFont()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, RichEdit2->editorFont(), this);
    // On Cancel getFont still returns a font, so ok is what tells a choice from a Cancel.
    if (ok)
        RichEdit2->setEditorFont(chosen);
}

void MainWindow::chooseEditorColor()
{
    const QColor chosen = QColorDialog::getColor(RichEdit2->editorColor(), this);
    // A cancelled colour dialog returns an invalid colour.
    if (chosen.isValid())
        RichEdit2->setEditorColor(chosen);
}

QString MainWindow::clipboardText() const
{
    return QApplication::clipboard()->text();
}

void MainWindow::CopyTexttoClipboard1Click()
{
    // Going through the fragment's plain text drops the formatting and gives ordinary newlines
    // between paragraphs, where selectedText() would give Unicode paragraph separators.
    const QString selected = RichEdit2->textCursor().selection().toPlainText();
    // Returning here keeps what the clipboard already holds.
    if (selected.isEmpty()) {
        platform::ui::messageBox(this, tr("No lines selected"), tr("Information"), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Information);
        return;
    }
    QApplication::clipboard()->setText(selected);
}
