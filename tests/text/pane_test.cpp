/*
 * Tests the rich text pane of the main window: character formats, the ruler and its markers, the
 * status labels, saving and opening, the clipboard and printing. Helpers look up the pane and its
 * parts afresh on each call, because the windows are created anew for the tests. Input goes in as
 * key presses, clicks and raw mouse events, and results are read from the document, the labels and
 * the files. File, print and font dialogs get their answer before the step that opens them.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <QTabWidget>

#include "testwindows.h"
#include "app/main_window.h"
#include "platform/richtext/richedit.h"
#include "text/rich_text_pane.h"
#include "text/rulerwidgets.h"
#include "modalanswers.h"
#include "textfixture.h"
#include "../app/framecontrol.h"

namespace {

RichTextPane* pane()
{
    return windows().mainWindow->findChild<RichTextPane*>(QStringLiteral("richTextPane"));
}

platform::RichEdit* paneEditor()
{
    return pane()->editor();
}

QToolButton* button(const char* name)
{
    return pane()->findChild<QToolButton*>(QLatin1String(name));
}

QLabel* label(const char* name)
{
    return pane()->findChild<QLabel*>(QLatin1String(name));
}

RulerMarker* rulerMarker(const char* name)
{
    return pane()->findChild<RulerMarker*>(QLatin1String(name));
}

QString typedText(platform::RichEdit* editor)
{
    return editor->toPlainText();
}

// Each character of the first paragraph, "B" where it is bold, "-" where not.
QString boldMarks(const QTextDocument* doc)
{
    QString marks;
    // A fragment is a run of characters in one format, so its weight counts once per character:
    // plain ab followed by bold cd gives two fragments and --BB.
    for (auto it = doc->begin().begin(); !it.atEnd(); ++it)
        for (int i = 0; i < it.fragment().length(); ++i)
            marks += it.fragment().charFormat().fontWeight() >= QFont::DemiBold ? 'B' : '-';
    return marks;
}

// The pane is laid out, and its ruler as wide as it shows, once the Paint tab is.
void showPaintTab()
{
    windows().mainWindow->show();
    showFrameTab("paintPage");
    const auto* ruler = pane()->findChild<RulerPanel*>(QStringLiteral("textRuler"));
    // The width comes from the layout, which needs the event loop to run, so it is waited for. A
    // failed ASSERT_TRUE leaves only this helper; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(testenv::waitUntil([ruler] { return ruler->width() > 300; }));
}

// Answers the coming font dialog with font, as a user picking it would.
void pickFont(const QFont& font)
{
    // The font is captured by value because this function has returned by the time the dialog
    // opens. A modal of another kind gives false and is left unanswered.
    testenv::whenModalWaits([font](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        if (!dialog)
            return false;
        dialog->setCurrentFont(font);
        dialog->accept();
        return true;
    });
}

// x is in the widget's own coordinates. buttons is the state after the event, as Qt defines it:
// the left button while pressing and dragging, none on release or on a plain move.
void sendMouse(QWidget* widget, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const QPointF at(x, 4);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(TextTest, BoldWithNothingSelectedMakesOnlyTheNextTypedTextBold)
{
    platform::RichEdit* editor = paneEditor();
    QTest::keyClicks(editor, "ab");
    button("boldButton")->click();
    QTest::keyClicks(editor, "cd");
    EXPECT_EQ(boldMarks(editor->document()), "--BB");
    EXPECT_TRUE(button("boldButton")->isChecked());

    // With a selection, the selection changes and nothing else.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(0);
    // setPosition(0) moved the anchor too; with KeepAnchor only the caret moves on, so exactly the
    // letter a is selected.
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    EXPECT_FALSE(button("boldButton")->isChecked());
    button("boldButton")->click();
    EXPECT_EQ(boldMarks(editor->document()), "B-BB");
    pane()->findChild<QSpinBox*>(QStringLiteral("fontSizeBox"))->setValue(30);
    EXPECT_EQ(editor->document()->begin().begin().fragment().charFormat().fontPointSize(), 30);
    EXPECT_TRUE(editor->document()->isModified());
    EXPECT_EQ(label("modifiedLabel")->text(), "Modified");
}

TEST_F(TextTest, StatusBarShowsLineAndColumn)
{
    EXPECT_EQ(label("caretPositionLabel")->text(), "Line:   1   Col:   1");
    QTest::keyClicks(paneEditor(), "ab");
    QTest::keyClick(paneEditor(), Qt::Key_Return);
    QTest::keyClicks(paneEditor(), "cde");
    // Both counts start at 1: after the three letters cde the caret is at offset 3 of its line and
    // shows as column 4.
    EXPECT_EQ(label("caretPositionLabel")->text(), "Line:   2   Col:   4");
}

TEST_F(TextTest, RulerMarkerClickedInPlaceChangesNoIndent)
{
    showPaintTab();
    platform::RichEdit* editor = paneEditor();
    // Indents are in points and a marker sits on a whole pixel, 0.75 points each: 10 points are
    // 13.3 pixels, and pixel 13 would read back as 9.75. A click without a drag must therefore
    // leave the indents alone instead of setting them from the marker's place.
    const platform::ParagraphIndents cases[] = {{10, 0, 0}, {0, 10, 0}, {7, 5, 13}, {20, -20, 0}, {12.5, 0, 9.25}};
    for (const auto& indents : cases) {
        for (RulerMarker* marker :
             {rulerMarker("firstIndentMarker"), rulerMarker("leftIndentMarker"), rulerMarker("rightIndentMarker")}) {
            SCOPED_TRACE(QString("%1 %2 %3 %4")
                             .arg(marker->objectName())
                             .arg(indents.first)
                             .arg(indents.left)
                             .arg(indents.right)
                             .toStdString());
            editor->setPlainText("a paragraph");
            editor->setParagraphIndents(indents);
            // Cleared after the set-up, so that a set flag at the end can come only from the
            // click.
            editor->document()->setModified(false);
            QTest::keyClick(editor, Qt::Key_End); // the caret moves: the ruler follows
            const QPoint before = marker->pos();
            QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(4, 4));
            EXPECT_EQ(editor->paragraphIndents(), indents);
            EXPECT_EQ(marker->pos(), before);
            EXPECT_FALSE(editor->document()->isModified());
        }
    }
}

TEST_F(TextTest, DraggedFirstLineMarkerMovesTheFirstLineAlone)
{
    showPaintTab();
    platform::RichEdit* editor = paneEditor();
    editor->setPlainText("a paragraph");
    editor->setParagraphIndents({10, 5, 0});
    QTest::keyClick(editor, Qt::Key_End); // the caret moves: the ruler follows
    const QPoint left = rulerMarker("leftIndentMarker")->pos();
    sendMouse(rulerMarker("firstIndentMarker"), QEvent::MouseButtonPress, 4, Qt::LeftButton);
    sendMouse(rulerMarker("firstIndentMarker"), QEvent::MouseMove, 12, Qt::LeftButton); // 8 pixels on: 6 points
    // Once the marker has followed the mouse by 8 pixels, x 4 in its own coordinates is the screen
    // position that was x 12 before the move.
    sendMouse(rulerMarker("firstIndentMarker"), QEvent::MouseButtonRelease, 4, Qt::NoButton);
    // The left indent is held relative to the first line: 10 + 5 and 16 - 1 both put the left
    // marker at 15 points, which is why it does not move.
    EXPECT_EQ(editor->paragraphIndents(), (platform::ParagraphIndents{16, -1, 0}));
    EXPECT_EQ(rulerMarker("leftIndentMarker")->pos(), left);
    // The drag ended with the release: moving on moves nothing.
    const QPoint first = rulerMarker("firstIndentMarker")->pos();
    sendMouse(rulerMarker("firstIndentMarker"), QEvent::MouseMove, 20, Qt::NoButton);
    EXPECT_EQ(rulerMarker("firstIndentMarker")->pos(), first);
}

TEST_F(TextTest, CancelledSaveAfterYesKeepsTheText)
{
    // Three ways to leave the document, each of which asks first; they must all stop when the save
    // that Yes asked for is cancelled.
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"New", [] { button("newTextButton")->click(); }},
        {"Open", [] { button("openTextButton")->click(); }},
        {"close", [] { EXPECT_FALSE(windows().mainWindow->close()); }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        paneEditor()->setPlainText("draft");
        paneEditor()->document()->setModified(true);
        platform::ui::primeFileDialog(QString()); // the save dialog: Cancel
        QStringList asked;
        answerQuestions({"Yes"}, &asked);
        tc.act();
        EXPECT_EQ(asked, QStringList{"Save changes to Untitled?"});
        // Zero shows that the save dialog was really opened and took its answer, and that none is
        // left over for the next case.
        EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);
        EXPECT_EQ(paneEditor()->toPlainText(), "draft");
        EXPECT_TRUE(paneEditor()->document()->isModified());
        EXPECT_EQ(pane()->fileName(), "Untitled");
    }
}

TEST_F(TextTest, NameDecidesTheFormatAndFilesAreReadByContent)
{
    platform::RichEdit* editor = paneEditor();
    editor->setPlainText("line one\nline two");
    const QString text = folder.file("notes.txt");
    platform::ui::primeFileDialog(text);
    ASSERT_TRUE(pane()->saveAs());
    EXPECT_EQ(readFile(text), "line one\nline two");
    EXPECT_EQ(label("documentNameLabel")->text(), "notes.txt - " + QApplication::applicationDisplayName());
    EXPECT_EQ(label("modifiedLabel")->text(), "");

    const QString rich = folder.file("notes.rtf");
    platform::ui::primeFileDialog(rich);
    ASSERT_TRUE(pane()->saveAs());
    EXPECT_TRUE(readFile(rich).startsWith("{\\rtf1"));

    // Save under a name already given writes that name's format again.
    ASSERT_TRUE(pane()->openFile(text));
    // The last save was RTF, so plain bytes here show that save() goes by the name of the file now
    // open and not by the last format used. With a name known, no dialog is primed.
    editor->setPlainText("changed");
    ASSERT_TRUE(pane()->save());
    EXPECT_EQ(readFile(text), "changed");

    ASSERT_TRUE(pane()->openFile(rich));
    EXPECT_EQ(editor->toPlainText(), "line one\nline two");
    EXPECT_EQ(pane()->fileName(), rich);
}

TEST_F(TextTest, OpenReadOnlyAndNewMakesTheEditorWritableAgain)
{
    const QString file = writeFile("read.txt", "look only");
    platform::ui::primeFileDialog(file, 0, true);
    button("openTextButton")->click();
    EXPECT_EQ(paneEditor()->toPlainText(), "look only");
    EXPECT_TRUE(paneEditor()->isReadOnly());
    // Read-only belongs to the opened file, not to the pane: New has to lift it or the empty
    // document could not be typed into.
    button("newTextButton")->click();
    EXPECT_FALSE(paneEditor()->isReadOnly());
    EXPECT_EQ(paneEditor()->toPlainText(), "");
    EXPECT_EQ(pane()->fileName(), "Untitled");
}

// Paste is offered exactly when the clipboard has text and the document may
// be changed: it follows the clipboard and the read-only state as they
// change, with no typing in between.
TEST_F(TextTest, PasteFollowsTheClipboardAndTheReadOnlyState)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    EXPECT_FALSE(button("pasteTextButton")->isEnabled());
    clipboard->setText(QStringLiteral("to paste"));
    EXPECT_TRUE(button("pasteTextButton")->isEnabled());

    platform::ui::primeFileDialog(writeFile("read.txt", "look only"), 0, true);
    button("openTextButton")->click();
    // The clipboard still holds text, so the read-only document alone turns Paste off.
    EXPECT_FALSE(button("pasteTextButton")->isEnabled());
    button("newTextButton")->click();
    EXPECT_TRUE(button("pasteTextButton")->isEnabled());

    clipboard->clear();
    EXPECT_FALSE(button("pasteTextButton")->isEnabled());
}

TEST_F(TextTest, OpeningAFileWithPicturesAndTablesSaysSavingDropsThem)
{
    const QString file = writeFile("report.rtf", "{\\rtf1 text{\\pict\\pngblip 00}\\trowd a\\cell\\row}");
    platform::ui::primeFileDialog(file);
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    button("openTextButton")->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("pictures and tables")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains("Saving the document writes it without them")) << asked[0].toStdString();
    EXPECT_EQ(pane()->fileName(), file);
}

TEST_F(TextTest, LongDocumentPrintsSeveralPagesTitledWithItsName)
{
    // fs24 is 12 points, as RTF counts in half-points, so 150 one-line paragraphs fill at least
    // three pages.
    QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 ";
    for (int i = 1; i <= 150; ++i)
        rtf += "Paragraph " + QByteArray::number(i) + " of a long letter.\\par ";
    rtf += "}";
    const QString file = writeFile("Long letter.rtf", rtf);
    ASSERT_TRUE(pane()->openFile(file));
    const QString pdf = folder.file("printed.pdf");
    platform::ui::primePrintDialog(pdf);
    button("printTextButton")->click();

    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    EXPECT_GE(printed.pageCount(), 3);
    EXPECT_EQ(printed.metaData(QPdfDocument::MetaDataField::Title).toString(), file);
    // Pages count from 0, so this is the last page; finding the last paragraph there shows that
    // nothing was cut off at the end.
    EXPECT_TRUE(printed.getAllText(printed.pageCount() - 1).text().contains("Paragraph 150 of a long letter."));

    platform::ui::primePrintDialog(QString()); // Cancel prints nothing
    // The earlier output has to go, or its file would be taken for a new print.
    QFile::remove(pdf);
    button("printTextButton")->click();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TextTest, SelectFontKeepsTheTextsColour)
{
    platform::RichEdit* editor = paneEditor();
    editor->setPlainText("word");
    editor->selectAll();
    // A QFont carries no colour, so the chosen font must be merged into the text's format;
    // replacing the whole format would lose the red.
    editor->currentAttributes().setColor(Qt::red);
    showFrameTab("paintPage");
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPointSize(20);
    chosen.setItalic(true);
    pickFont(chosen);
    windows().mainWindow->findChild<QAction*>(QStringLiteral("SelectFont1"))->trigger();
    const QTextCharFormat f = editor->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(f.fontPointSize(), 20);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_EQ(f.foreground().color(), QColor(Qt::red));
}
