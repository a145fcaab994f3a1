#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/information_dialog.h"
#include "openedfiles.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "platform/richtext/richedit.h"
#include "platform/textfile.h"
#include "textfixture.h"

namespace {

QToolButton* button(const char* name)
{
    return mainWindow->findChild<QToolButton*>(QLatin1String(name));
}

QAction* action(const char* name)
{
    return mainWindow->findChild<QAction*>(QLatin1String(name));
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

TEST_F(TextTest, TemplateOverAChangedDocumentAsksAndCancelKeepsIt)
{
    mainWindow->RichEdit2->setPlainText("my page");
    mainWindow->RichEdit2->document()->setModified(true);
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    mainWindow->ToolButton36->click();
    EXPECT_EQ(asked, QStringList{"Save changes to Untitled.html?"});
    EXPECT_EQ(mainWindow->RichEdit2->toPlainText(), "my page");
    EXPECT_TRUE(mainWindow->RichEdit2->document()->isModified());

    answerQuestions({"No"}, &asked);
    mainWindow->ToolButton36->click();
    EXPECT_TRUE(mainWindow->RichEdit2->toPlainText().startsWith("<HTML>"));
    EXPECT_FALSE(mainWindow->RichEdit2->document()->isModified());
    EXPECT_EQ(mainWindow->Label66->text(), "Untitled.html");
    EXPECT_EQ(mainWindow->RichEdit2->editorFont().family(), "Courier");
}

TEST_F(TextTest, UnreadableTemplateSaysSoAndKeepsTheDocument)
{
    QFile::remove(folder.file("bin/Data/TEMPLATE2.HTML"));
    mainWindow->RichEdit2->setPlainText("my page");
    mainWindow->Label66->setText(folder.file("page.html"));
    testenv::answerNextModal("okYesButton");
    mainWindow->ToolButton41->click();
    EXPECT_EQ(informationDialog->line1Label->text(), "Unable to read the template");
    EXPECT_EQ(mainWindow->RichEdit2->toPlainText(), "my page");
    EXPECT_EQ(mainWindow->Label66->text(), folder.file("page.html"));
}

TEST_F(TextTest, OnlyYesReplacesAUserTemplate)
{
    const QString file = folder.file("bin/Data/TEMPLATE1.HTML");
    const QByteArray shipped = readFile(file);
    mainWindow->RichEdit2->setPlainText("<P>mine</P>");
    const struct {
        const char* press; // "" is the close box
        bool replaced;
    } cases[] = {{"", false}, {"noButton", false}, {"okYesButton", true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.press);
        testenv::answerNextModal(tc.press);
        action("SaveasTemplateTemplate1")->trigger();
        EXPECT_EQ(informationDialog->line1Label->text(), "OK to replace Template One on the left side bar?");
        EXPECT_EQ(readFile(file) == shipped, !tc.replaced);
    }
    mainWindow->RichEdit2->clear();
    mainWindow->RichEdit2->document()->setModified(false);
    mainWindow->ToolButton40->click();
    EXPECT_EQ(mainWindow->RichEdit2->toPlainText(), "<P>mine</P>");
}

TEST_F(TextTest, SavedTagIsFilteredAndStoredOnce)
{
    button("TagDefined")->click();
    button("DefineTag")->click();
    EXPECT_EQ(mainWindow->Memo1->toPlainText(), "<!--Write or paste your new tag now--->");
    EXPECT_FALSE(mainWindow->Personalize->isEnabled());
    mainWindow->Memo1->setPlainText("<B>first</B>");
    QTest::keyClicks(mainWindow->Edit13, "my-tag!");
    ASSERT_TRUE(mainWindow->SaveTag->isEnabled());
    mainWindow->SaveTag->click();
    const QString file = folder.file("bin/Datamytag.fle");
    EXPECT_EQ(readFile(file), "<B>first</B>\r\n");

    // The same name again replaces the snippet and keeps one entry.
    mainWindow->Memo1->setPlainText("<I>second</I>");
    mainWindow->SaveTag->click();
    EXPECT_EQ(readFile(file), "<I>second</I>\r\n");
    EXPECT_EQ(mainWindow->ComboBox1->count(), 1);
    EXPECT_EQ(platform::readLines(folder.file("bin/Data/cmtagbx.fle")), QStringList{"mytag"});

    // A name of nothing but marks is refused.
    const QStringList before = filesUnder(folder.path());
    mainWindow->Edit13->setText("!?-");
    testenv::answerNextModal("okYesButton");
    mainWindow->SaveTag->click();
    EXPECT_EQ(filesUnder(folder.path()), before);
    EXPECT_EQ(mainWindow->ComboBox1->count(), 1);
}

TEST_F(TextTest, DefinedWithoutUserTagsShowsAnEmptyPanel)
{
    button("TagDefined")->click();
    EXPECT_FALSE(mainWindow->Panel38->isHidden());
    EXPECT_EQ(mainWindow->Memo1->toPlainText(), "");
    EXPECT_FALSE(mainWindow->Personalize->isEnabled());
    EXPECT_EQ(mainWindow->ComboBox1->count(), 0);
}

TEST_F(TextTest, FontSnippetHasNoPersonalizeButton)
{
    mainWindow->dotag("RFONT.FLE");
    EXPECT_FALSE(mainWindow->Panel38->isHidden());
    EXPECT_TRUE(mainWindow->Memo1->toPlainText().startsWith("<FONT COLOR=#00FF00>"));
    EXPECT_TRUE(mainWindow->Personalize->isHidden());
    button("TagTABLE")->click();
    EXPECT_FALSE(mainWindow->Personalize->isHidden());
    EXPECT_TRUE(mainWindow->Memo1->toPlainText().startsWith("<TABLE"));
    EXPECT_EQ(mainWindow->tagname->text(), folder.file("bin/Data/RTABLE.FLE"));
}

TEST_F(TextTest, MissingSnippetSaysProgramFilesMissing)
{
    QFile::remove(folder.file("bin/Data/RBR.FLE"));
    testenv::answerNextModal("okYesButton");
    button("TagBR")->click();
    EXPECT_EQ(informationDialog->line1Label->text(), "Program files missing");
    EXPECT_EQ(informationDialog->line2Label->text(), "Reinstall");
    EXPECT_TRUE(mainWindow->Panel38->isHidden());
}

TEST_F(TextTest, TagPanelKeepsTheDocumentModified)
{
    mainWindow->RichEdit2->setPlainText("changed");
    mainWindow->RichEdit2->document()->setModified(true);
    button("TagP")->click();
    EXPECT_TRUE(mainWindow->RichEdit2->document()->isModified());
}

TEST_F(TextTest, UserTagNamesFromTheListNeverLeaveBin)
{
    platform::writeLines(folder.file("bin/Data/cmtagbx.fle"), {"../../x", "menu"});
    const QStringList before = filesUnder(folder.path());
    button("TagDefined")->click();
    EXPECT_EQ(mainWindow->tagname->text(), folder.file("bin/Datax.fle"));
    mainWindow->Memo1->setPlainText("<HR>");
    testenv::answerNextModal("okYesButton");
    mainWindow->Personalize->click();
    EXPECT_EQ(readFile(folder.file("bin/Datax.fle")), "<HR>\r\n");

    // Choosing a tag makes it the one Personalize writes.
    mainWindow->ComboBox1->setCurrentIndex(1);
    emit mainWindow->ComboBox1->activated(1);
    EXPECT_EQ(mainWindow->tagname->text(), folder.file("bin/Datamenu.fle"));

    QStringList after = filesUnder(folder.path());
    after.removeAll(folder.file("bin/Datax.fle"));
    EXPECT_EQ(after, before);
    for (const char* outside : {"x.fle", "../x.fle", "../../x.fle", "bin/x.fle"})
        EXPECT_FALSE(QFile::exists(folder.file(outside))) << outside;
}

TEST_F(TextTest, WebPageNamesAreWrittenAsPlainText)
{
    mainWindow->RichEdit2->setPlainText("<HTML>\n</HTML>");
    mainWindow->RichEdit2->document()->setModified(true);
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"page.html", true}, {"page.HTM", true}, {"notes.txt", true}, {"page.rtf", false}, {"page", false}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        platform::ui::primeFileDialog(folder.file(tc.name));
        ASSERT_TRUE(mainWindow->HFileSaveAs());
        const QByteArray written = readFile(folder.file(tc.name));
        EXPECT_EQ(written == "<HTML>\n</HTML>", tc.plain);
        EXPECT_EQ(written.startsWith("{\\rtf1"), !tc.plain);
        EXPECT_EQ(mainWindow->Label66->text(), folder.file(tc.name));
        EXPECT_FALSE(mainWindow->RichEdit2->document()->isModified());
    }
}

TEST_F(TextTest, ClosingAsksAboutTheHtmlDocument)
{
    mainWindow->show();
    mainWindow->RichEdit2->setPlainText("unsaved page");
    mainWindow->RichEdit2->document()->setModified(true);
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    EXPECT_FALSE(mainWindow->close());
    EXPECT_EQ(asked, QStringList{"Save changes to Untitled.html?"});
    EXPECT_TRUE(mainWindow->isVisible());

    // "New File" after Yes and a cancelled save dialog keeps it too.
    platform::ui::primeFileDialog(QString());
    answerQuestions({"Yes"}, &asked);
    mainWindow->SpeedButton95->click();
    EXPECT_EQ(mainWindow->RichEdit2->toPlainText(), "unsaved page");
    answerQuestions({"No"}, &asked);
    mainWindow->SpeedButton95->click();
    EXPECT_EQ(mainWindow->RichEdit2->toPlainText(), "");
    EXPECT_EQ(mainWindow->Label66->text(), "Untitled.html");
}

TEST_F(TextTest, HtmlEditorStartsWithTheHintWhenThePreferenceSaysSo)
{
    for (const bool hint : {true, false}) {
        SCOPED_TRACE(hint);
        preferencesWindow->htmlHintCheck->setChecked(hint);
        mainWindow->startHtmlEditor();
        EXPECT_EQ(mainWindow->RichEdit2->toPlainText().contains("Rich Text (*.RTF)"), hint);
        EXPECT_FALSE(mainWindow->RichEdit2->document()->isModified());
    }
}

TEST_F(TextTest, WrapBoxAndMenuItemAgree)
{
    EXPECT_TRUE(mainWindow->Wrap->isChecked());
    EXPECT_EQ(mainWindow->RichEdit2->lineWrapMode(), QTextEdit::NoWrap);
    mainWindow->Wrap->click();
    EXPECT_EQ(mainWindow->RichEdit2->lineWrapMode(), QTextEdit::NoWrap);
    mainWindow->Wrap->click();
    EXPECT_EQ(mainWindow->RichEdit2->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_TRUE(mainWindow->Wordwrap1->isChecked());
    mainWindow->Wordwrap1->trigger();
    EXPECT_FALSE(mainWindow->Wrap->isChecked());
    EXPECT_EQ(mainWindow->RichEdit2->lineWrapMode(), QTextEdit::NoWrap);
}

TEST_F(TextTest, CopyTextNeedsASelection)
{
    mainWindow->RichEdit2->setPlainText("words");
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    action("CopyTexttoClipboard1")->trigger();
    EXPECT_EQ(asked, QStringList{"No lines selected"});
    mainWindow->RichEdit2->selectAll();
    action("CopyTexttoClipboard1")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "words");
}

TEST_F(TextTest, FileBrowserOpensTheWebPagesFolder)
{
    OpenedFiles opened;
    mainWindow->ToolButton44->click();
    ASSERT_EQ(opened.paths.size(), 1);
    EXPECT_EQ(QDir(opened.paths[0]).absolutePath(), QDir(folder.file("Web Pages")).absolutePath());
}

TEST_F(TextTest, ExampleMovieScriptOpensOnTheTextTab)
{
    action("ExampleMovieScript1")->trigger();
    EXPECT_EQ(mainWindow->PageControl1->currentWidget(), mainWindow->TabSheet4);
    EXPECT_TRUE(mainWindow->RichEdit2->toPlainText().contains("FADE IN:"));
}

