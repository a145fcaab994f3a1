#include <QAction>
#include <QDeadlineTimer>
#include <QFontDialog>
#include <QLabel>
#include <QTimer>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <QTabWidget>

#include "app/pbook1.h"
#include "platform/richtext/richedit.h"
#include "text/rulerwidgets.h"
#include "textfixture.h"

namespace {

QString typedText(platform::RichEdit* editor)
{
    return editor->toPlainText();
}

// Each character of the first paragraph, "B" where it is bold, "-" where not.
QString boldMarks(const QTextDocument* doc)
{
    QString marks;
    for (auto it = doc->begin().begin(); !it.atEnd(); ++it)
        for (int i = 0; i < it.fragment().length(); ++i)
            marks += it.fragment().charFormat().fontWeight() >= QFont::DemiBold ? 'B' : '-';
    return marks;
}

// The pane is laid out, and its ruler as wide as it shows, once the Paint tab is.
void showPaintTab()
{
    Pbook1->show();
    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet1);
    ASSERT_TRUE(testenv::waitUntil([] { return Pbook1->Ruler->width() > 300; }));
}

// Answers the coming font dialog with font, as a user picking it would.
void pickFont(const QFont& font)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, [timer, font, deadline] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            dialog->setCurrentFont(font);
            dialog->accept();
        }
        if (dialog || deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void sendMouse(QWidget* widget, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const QPointF at(x, 4);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(TextTest, BoldWithNothingSelectedMakesOnlyTheNextTypedTextBold)
{
    platform::RichEdit* editor = Pbook1->Editor;
    QTest::keyClicks(editor, "ab");
    Pbook1->BoldButton->click();
    QTest::keyClicks(editor, "cd");
    EXPECT_EQ(boldMarks(editor->document()), "--BB");
    EXPECT_TRUE(Pbook1->BoldButton->isChecked());

    // With a selection, the selection changes and nothing else.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    EXPECT_FALSE(Pbook1->BoldButton->isChecked());
    Pbook1->BoldButton->click();
    EXPECT_EQ(boldMarks(editor->document()), "B-BB");
    Pbook1->FontSize->setValue(30);
    EXPECT_EQ(editor->document()->begin().begin().fragment().charFormat().fontPointSize(), 30);
    EXPECT_TRUE(editor->document()->isModified());
    EXPECT_EQ(Pbook1->StatusPanel1->text(), "Modified");
}

TEST_F(TextTest, StatusBarShowsLineAndColumn)
{
    EXPECT_EQ(Pbook1->StatusPanel0->text(), "Line:   1   Col:   1");
    QTest::keyClicks(Pbook1->Editor, "ab");
    QTest::keyClick(Pbook1->Editor, Qt::Key_Return);
    QTest::keyClicks(Pbook1->Editor, "cde");
    EXPECT_EQ(Pbook1->StatusPanel0->text(), "Line:   2   Col:   4");
}

TEST_F(TextTest, RulerMarkerClickedInPlaceChangesNoIndent)
{
    showPaintTab();
    platform::RichEdit* editor = Pbook1->Editor;
    const platform::ParagraphIndents cases[] = {{10, 0, 0}, {0, 10, 0}, {7, 5, 13}, {20, -20, 0}, {12.5, 0, 9.25}};
    for (const auto& indents : cases) {
        for (RulerMarker* marker : {Pbook1->FirstInd, Pbook1->LeftInd, Pbook1->RightInd}) {
            SCOPED_TRACE(QString("%1 %2 %3 %4")
                             .arg(marker->objectName())
                             .arg(indents.first)
                             .arg(indents.left)
                             .arg(indents.right)
                             .toStdString());
            editor->setPlainText("a paragraph");
            editor->setParagraphIndents(indents);
            editor->document()->setModified(false);
            Pbook1->SelectionChange();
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
    platform::RichEdit* editor = Pbook1->Editor;
    editor->setPlainText("a paragraph");
    editor->setParagraphIndents({10, 5, 0});
    Pbook1->SelectionChange();
    const QPoint left = Pbook1->LeftInd->pos();
    sendMouse(Pbook1->FirstInd, QEvent::MouseButtonPress, 4, Qt::LeftButton);
    sendMouse(Pbook1->FirstInd, QEvent::MouseMove, 12, Qt::LeftButton); // 8 pixels on: 6 points
    sendMouse(Pbook1->FirstInd, QEvent::MouseButtonRelease, 4, Qt::NoButton);
    EXPECT_EQ(editor->paragraphIndents(), (platform::ParagraphIndents{16, -1, 0}));
    EXPECT_EQ(Pbook1->LeftInd->pos(), left);
    // The drag ended with the release: moving on moves nothing.
    const QPoint first = Pbook1->FirstInd->pos();
    sendMouse(Pbook1->FirstInd, QEvent::MouseMove, 20, Qt::NoButton);
    EXPECT_EQ(Pbook1->FirstInd->pos(), first);
}

TEST_F(TextTest, CancelledSaveAfterYesKeepsTheText)
{
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"New", [] { Pbook1->ToolButton21->click(); }},
        {"Open", [] { Pbook1->OpenButton->click(); }},
        {"close", [] { EXPECT_FALSE(Pbook1->close()); }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Pbook1->Editor->setPlainText("draft");
        Pbook1->Editor->document()->setModified(true);
        platform::ui::primeFileDialog(QString()); // the save dialog: Cancel
        QStringList asked;
        answerQuestions({"Yes"}, &asked);
        tc.act();
        EXPECT_EQ(asked, QStringList{"Save changes to Untitled?"});
        EXPECT_EQ(platform::ui::primedFileDialogCount(), 0);
        EXPECT_EQ(Pbook1->Editor->toPlainText(), "draft");
        EXPECT_TRUE(Pbook1->Editor->document()->isModified());
        EXPECT_EQ(Pbook1->panefilename, "Untitled");
    }
}

TEST_F(TextTest, NameDecidesTheFormatAndFilesAreReadByContent)
{
    platform::RichEdit* editor = Pbook1->Editor;
    editor->setPlainText("line one\nline two");
    const QString text = folder.file("notes.txt");
    platform::ui::primeFileDialog(text);
    ASSERT_TRUE(Pbook1->FileSaveAs());
    EXPECT_EQ(readFile(text), "line one\nline two");
    EXPECT_EQ(Pbook1->PaneName->text(), "notes.txt - " + QApplication::applicationDisplayName());
    EXPECT_EQ(Pbook1->StatusPanel1->text(), "");

    const QString rich = folder.file("notes.rtf");
    platform::ui::primeFileDialog(rich);
    ASSERT_TRUE(Pbook1->FileSaveAs());
    EXPECT_TRUE(readFile(rich).startsWith("{\\rtf1"));

    // Save under a name already given writes that name's format again.
    editor->setPlainText("changed");
    Pbook1->SetFileName(text);
    ASSERT_TRUE(Pbook1->FileSave());
    EXPECT_EQ(readFile(text), "changed");

    ASSERT_TRUE(Pbook1->FileOpen(rich));
    EXPECT_EQ(editor->toPlainText(), "line one\nline two");
    EXPECT_EQ(Pbook1->panefilename, rich);
}

TEST_F(TextTest, OpenReadOnlyAndNewMakesTheEditorWritableAgain)
{
    const QString file = writeFile("read.txt", "look only");
    platform::ui::primeFileDialog(file, 0, true);
    Pbook1->OpenButton->click();
    EXPECT_EQ(Pbook1->Editor->toPlainText(), "look only");
    EXPECT_TRUE(Pbook1->Editor->isReadOnly());
    Pbook1->ToolButton21->click();
    EXPECT_FALSE(Pbook1->Editor->isReadOnly());
    EXPECT_EQ(Pbook1->Editor->toPlainText(), "");
    EXPECT_EQ(Pbook1->panefilename, "Untitled");
}

TEST_F(TextTest, OpeningAFileWithPicturesAndTablesSaysSavingDropsThem)
{
    const QString file = writeFile("report.rtf", "{\\rtf1 text{\\pict\\pngblip 00}\\trowd a\\cell\\row}");
    platform::ui::primeFileDialog(file);
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    Pbook1->OpenButton->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("pictures and tables")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains("Saving the document writes it without them")) << asked[0].toStdString();
    EXPECT_EQ(Pbook1->panefilename, file);
}

TEST_F(TextTest, LongDocumentPrintsSeveralPagesTitledWithItsName)
{
    QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 ";
    for (int i = 1; i <= 150; ++i)
        rtf += "Paragraph " + QByteArray::number(i) + " of a long letter.\\par ";
    rtf += "}";
    const QString file = writeFile("Long letter.rtf", rtf);
    ASSERT_TRUE(Pbook1->FileOpen(file));
    const QString pdf = folder.file("printed.pdf");
    platform::ui::primePrintDialog(pdf);
    Pbook1->PrintButton->click();

    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    EXPECT_GE(printed.pageCount(), 3);
    EXPECT_EQ(printed.metaData(QPdfDocument::MetaDataField::Title).toString(), file);
    EXPECT_TRUE(printed.getAllText(printed.pageCount() - 1).text().contains("Paragraph 150 of a long letter."));

    platform::ui::primePrintDialog(QString()); // Cancel prints nothing
    QFile::remove(pdf);
    Pbook1->PrintButton->click();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TextTest, SelectFontKeepsTheTextsColour)
{
    platform::RichEdit* editor = Pbook1->Editor;
    editor->setPlainText("word");
    editor->selectAll();
    Pbook1->CurrText().setColor(Qt::red);
    Pbook1->PageControl1->setCurrentWidget(Pbook1->TabSheet1);
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPointSize(20);
    chosen.setItalic(true);
    pickFont(chosen);
    Pbook1->findChild<QAction*>(QStringLiteral("SelectFont1"))->trigger();
    const QTextCharFormat f = editor->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(f.fontPointSize(), 20);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_EQ(f.foreground().color(), QColor(Qt::red));
}
