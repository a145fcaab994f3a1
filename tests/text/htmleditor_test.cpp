/*
 * Drives the HTML editor of the main window through its buttons, menu actions and tag panel, then
 * checks the text, the modified flag, the labels and the files on disk. Each test runs on TextTest
 * in a program folder of its own, so it may delete or overwrite data files there. Answers to
 * questions, message boxes and file dialogs are set up before the click that raises them. The
 * modified flag decides whether a click first asks to save, so tests set or clear it on purpose.
 */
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

#include "testwindows.h"
#include "app/information_dialog.h"
#include "openedfiles.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "platform/richtext/richedit.h"
#include "platform/textfile.h"
#include "textfixture.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

QToolButton* button(const char* name)
{
    return windows().mainWindow->findChild<QToolButton*>(QLatin1String(name));
}

QAction* action(const char* name)
{
    return windows().mainWindow->findChild<QAction*>(QLatin1String(name));
}

// Sorted because QDirIterator promises no order; lists taken before and after a step can then be
// compared directly. They hold paths only, so a changed content does not show.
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
    htmlEditor()->setPlainText("my page");
    // Set after the text, because setPlainText on a Qt document clears the modified flag; without
    // it the click would load the template unasked.
    htmlEditor()->document()->setModified(true);
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    control<QToolButton>("examplePage1Button")->click();
    EXPECT_EQ(asked, QStringList{"Save changes to Untitled.html?"});
    EXPECT_EQ(htmlEditor()->toPlainText(), "my page");
    EXPECT_TRUE(htmlEditor()->document()->isModified());

    answerQuestions({"No"}, &asked);
    control<QToolButton>("examplePage1Button")->click();
    EXPECT_TRUE(htmlEditor()->toPlainText().startsWith("<HTML>"));
    EXPECT_FALSE(htmlEditor()->document()->isModified());
    EXPECT_EQ(control<QLabel>("htmlFileName")->text(), "Untitled.html");
    EXPECT_EQ(htmlEditor()->editorFont().family(), "Courier");
}

TEST_F(TextTest, UnreadableTemplateSaysSoAndKeepsTheDocument)
{
    QFile::remove(folder.file("bin/Data/TEMPLATE2.HTML"));
    htmlEditor()->setPlainText("my page");
    // A template that loads leaves the label at Untitled.html, so a different name is put here to
    // show that a failed load does not touch it.
    control<QLabel>("htmlFileName")->setText(folder.file("page.html"));
    testenv::answerNextModal("okYesButton");
    control<QToolButton>("userTemplate2Button")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Unable to read the template");
    EXPECT_EQ(htmlEditor()->toPlainText(), "my page");
    EXPECT_EQ(control<QLabel>("htmlFileName")->text(), folder.file("page.html"));
}

TEST_F(TextTest, OnlyYesReplacesAUserTemplate)
{
    const QString file = folder.file("bin/Data/TEMPLATE1.HTML");
    const QByteArray shipped = readFile(file);
    htmlEditor()->setPlainText("<P>mine</P>");
    // Yes has to come last: it overwrites the template, and the other cases compare the file with
    // the bytes read before the loop.
    const struct {
        const char* press; // "" is the close box
        bool replaced;
    } cases[] = {{"", false}, {"noButton", false}, {"okYesButton", true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.press);
        testenv::answerNextModal(tc.press);
        action("SaveasTemplateTemplate1")->trigger();
        EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "OK to replace Template One on the left side bar?");
        EXPECT_EQ(readFile(file) == shipped, !tc.replaced);
    }
    // Emptied and marked unmodified, so the click loads the template without a question and the
    // text checked can only come from the saved file.
    htmlEditor()->clear();
    htmlEditor()->document()->setModified(false);
    control<QToolButton>("userTemplate1Button")->click();
    EXPECT_EQ(htmlEditor()->toPlainText(), "<P>mine</P>");
}

TEST_F(TextTest, SavedTagIsFilteredAndStoredOnce)
{
    button("TagDefined")->click();
    button("DefineTag")->click();
    EXPECT_EQ(control<QPlainTextEdit>("tagText")->toPlainText(), "<!--Write or paste your new tag now--->");
    EXPECT_FALSE(control<QToolButton>("personalizeButton")->isEnabled());
    control<QPlainTextEdit>("tagText")->setPlainText("<B>first</B>");
    // Typed as keys, so the name passes through the field as a user's would; the hyphen and the
    // exclamation mark are dropped and mytag remains.
    QTest::keyClicks(control<QLineEdit>("newTagName"), "my-tag!");
    ASSERT_TRUE(control<QToolButton>("saveTagButton")->isEnabled());
    control<QToolButton>("saveTagButton")->click();
    // The tag name is joined to bin/Data without a separator, so mytag is stored as Datamytag.fle
    // in bin, beside the Data folder and not inside it.
    const QString file = folder.file("bin/Datamytag.fle");
    EXPECT_EQ(readFile(file), "<B>first</B>\r\n");

    // The same name again replaces the snippet and keeps one entry.
    control<QPlainTextEdit>("tagText")->setPlainText("<I>second</I>");
    control<QToolButton>("saveTagButton")->click();
    EXPECT_EQ(readFile(file), "<I>second</I>\r\n");
    EXPECT_EQ(control<QComboBox>("userTags")->count(), 1);
    EXPECT_EQ(platform::readLines(folder.file("bin/Data/cmtagbx.fle")), QStringList{"mytag"});

    // A name of nothing but marks is refused.
    const QStringList before = filesUnder(folder.path());
    control<QLineEdit>("newTagName")->setText("!?-");
    testenv::answerNextModal("okYesButton");
    control<QToolButton>("saveTagButton")->click();
    EXPECT_EQ(filesUnder(folder.path()), before);
    EXPECT_EQ(control<QComboBox>("userTags")->count(), 1);
}

TEST_F(TextTest, DefinedWithoutUserTagsShowsAnEmptyPanel)
{
    button("TagDefined")->click();
    // isHidden() tells whether the panel itself was hidden and holds even while the main window is
    // not on screen; isVisible() would also need every parent to be shown.
    EXPECT_FALSE(control<QFrame>("tagPanel")->isHidden());
    EXPECT_EQ(control<QPlainTextEdit>("tagText")->toPlainText(), "");
    EXPECT_FALSE(control<QToolButton>("personalizeButton")->isEnabled());
    EXPECT_EQ(control<QComboBox>("userTags")->count(), 0);
}

TEST_F(TextTest, FontSnippetHasNoPersonalizeButton)
{
    textTab()->showTag("RFONT.FLE");
    EXPECT_FALSE(control<QFrame>("tagPanel")->isHidden());
    EXPECT_TRUE(control<QPlainTextEdit>("tagText")->toPlainText().startsWith("<FONT COLOR=#00FF00>"));
    EXPECT_TRUE(control<QToolButton>("personalizeButton")->isHidden());
    button("TagTABLE")->click();
    EXPECT_FALSE(control<QToolButton>("personalizeButton")->isHidden());
    EXPECT_TRUE(control<QPlainTextEdit>("tagText")->toPlainText().startsWith("<TABLE"));
    EXPECT_EQ(control<QLabel>("tagFile")->text(), folder.file("bin/Data/RTABLE.FLE"));
}

TEST_F(TextTest, MissingSnippetSaysProgramFilesMissing)
{
    QFile::remove(folder.file("bin/Data/RBR.FLE"));
    testenv::answerNextModal("okYesButton");
    button("TagBR")->click();
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Program files missing");
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line2Label")->text(), "Reinstall");
    EXPECT_TRUE(control<QFrame>("tagPanel")->isHidden());
}

TEST_F(TextTest, TagPanelKeepsTheDocumentModified)
{
    htmlEditor()->setPlainText("changed");
    htmlEditor()->document()->setModified(true);
    // Showing a tag fills only the panel; the page's own flag must survive, or closing would lose
    // the change without asking.
    button("TagP")->click();
    EXPECT_TRUE(htmlEditor()->document()->isModified());
}

TEST_F(TextTest, UserTagNamesFromTheListNeverLeaveBin)
{
    // The list is written straight to disk, past the filter that saving a tag applies, so the
    // names read back have to be cut down again: ../../x must become x and give bin/Datax.fle.
    platform::writeLines(folder.file("bin/Data/cmtagbx.fle"), {"../../x", "menu"});
    const QStringList before = filesUnder(folder.path());
    button("TagDefined")->click();
    EXPECT_EQ(control<QLabel>("tagFile")->text(), folder.file("bin/Datax.fle"));
    control<QPlainTextEdit>("tagText")->setPlainText("<HR>");
    testenv::answerNextModal("okYesButton");
    control<QToolButton>("personalizeButton")->click();
    EXPECT_EQ(readFile(folder.file("bin/Datax.fle")), "<HR>\r\n");

    // Choosing a tag makes it the one Personalize writes.
    control<QComboBox>("userTags")->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    emit control<QComboBox>("userTags")->activated(1);
    EXPECT_EQ(control<QLabel>("tagFile")->text(), folder.file("bin/Datamenu.fle"));

    QStringList after = filesUnder(folder.path());
    // Datax.fle is the one file Personalize may add; with it taken out the folder must list the
    // same files as before, which also shows that choosing menu created none.
    after.removeAll(folder.file("bin/Datax.fle"));
    EXPECT_EQ(after, before);
    // filesUnder sees nothing above the program folder, so places a raw ../../x could reach are
    // tested one by one.
    for (const char* outside : {"x.fle", "../x.fle", "../../x.fle", "bin/x.fle"})
        EXPECT_FALSE(QFile::exists(folder.file(outside))) << outside;
}

TEST_F(TextTest, WebPageNamesAreWrittenAsPlainText)
{
    htmlEditor()->setPlainText("<HTML>\n</HTML>");
    // Only the first case starts out modified; the later ones save an unchanged document, which
    // must still be written in full under the new name.
    htmlEditor()->document()->setModified(true);
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"page.html", true}, {"page.HTM", true}, {"notes.txt", true}, {"page.rtf", false}, {"page", false}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        platform::ui::primeFileDialog(folder.file(tc.name));
        ASSERT_TRUE(textTab()->saveDocumentAs());
        const QByteArray written = readFile(folder.file(tc.name));
        // Plain output keeps the bare line feed and adds nothing at the end; a name ending in .rtf
        // or without an extension gets RTF, and the case of the extension does not matter.
        EXPECT_EQ(written == "<HTML>\n</HTML>", tc.plain);
        EXPECT_EQ(written.startsWith("{\\rtf1"), !tc.plain);
        EXPECT_EQ(control<QLabel>("htmlFileName")->text(), folder.file(tc.name));
        EXPECT_FALSE(htmlEditor()->document()->isModified());
    }
}

TEST_F(TextTest, ClosingAsksAboutTheHtmlDocument)
{
    windows().mainWindow->show();
    htmlEditor()->setPlainText("unsaved page");
    htmlEditor()->document()->setModified(true);
    QStringList asked;
    answerQuestions({"Cancel"}, &asked);
    EXPECT_FALSE(windows().mainWindow->close());
    EXPECT_EQ(asked, QStringList{"Save changes to Untitled.html?"});
    EXPECT_TRUE(windows().mainWindow->isVisible());

    // "New File" after Yes and a cancelled save dialog keeps it too.
    platform::ui::primeFileDialog(QString());
    // Yes alone does not free the editor: the page may be cleared only once it has been saved, and
    // the empty path above cancels that save.
    answerQuestions({"Yes"}, &asked);
    control<QToolButton>("newHtmlFileButton")->click();
    EXPECT_EQ(htmlEditor()->toPlainText(), "unsaved page");
    answerQuestions({"No"}, &asked);
    control<QToolButton>("newHtmlFileButton")->click();
    EXPECT_EQ(htmlEditor()->toPlainText(), "");
    EXPECT_EQ(control<QLabel>("htmlFileName")->text(), "Untitled.html");
}

TEST_F(TextTest, HtmlEditorStartsWithTheHintWhenThePreferenceSaysSo)
{
    for (const bool hint : {true, false}) {
        SCOPED_TRACE(hint);
        control<QCheckBox>(windows().preferencesWindow, "htmlHintCheck")->setChecked(hint);
        textTab()->showStartText();
        EXPECT_EQ(htmlEditor()->toPlainText().contains("Rich Text (*.RTF)"), hint);
        EXPECT_FALSE(htmlEditor()->document()->isModified());
    }
}

TEST_F(TextTest, WrapBoxAndMenuItemAgree)
{
    EXPECT_TRUE(control<QCheckBox>("wrapBox")->isChecked());
    EXPECT_EQ(htmlEditor()->lineWrapMode(), QTextEdit::NoWrap);
    // The box starts ticked while the editor does not wrap, so this first click unticks it and
    // leaves NoWrap; the second click ticks it and turns wrapping on.
    control<QCheckBox>("wrapBox")->click();
    EXPECT_EQ(htmlEditor()->lineWrapMode(), QTextEdit::NoWrap);
    control<QCheckBox>("wrapBox")->click();
    EXPECT_EQ(htmlEditor()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_TRUE(frameControl<QAction>("wordWrapAction")->isChecked());
    frameControl<QAction>("wordWrapAction")->trigger();
    EXPECT_FALSE(control<QCheckBox>("wrapBox")->isChecked());
    EXPECT_EQ(htmlEditor()->lineWrapMode(), QTextEdit::NoWrap);
}

TEST_F(TextTest, CopyTextNeedsASelection)
{
    htmlEditor()->setPlainText("words");
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    action("CopyTexttoClipboard1")->trigger();
    EXPECT_EQ(asked, QStringList{"No lines selected"});
    htmlEditor()->selectAll();
    action("CopyTexttoClipboard1")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "words");
}

TEST_F(TextTest, FileBrowserOpensTheWebPagesFolder)
{
    DesktopOpener opened;
    control<QToolButton>("fileBrowserButton")->click();
    const QStringList paths = opened.paths(1);
    ASSERT_EQ(paths.size(), 1);
    EXPECT_EQ(QDir(paths[0]).absolutePath(), QDir(folder.file("Web Pages")).absolutePath());
}

TEST_F(TextTest, ExampleMovieScriptOpensOnTheTextTab)
{
    action("ExampleMovieScript1")->trigger();
    // The loaded text alone would not show that the user gets to see it, so the current tab is
    // checked too.
    EXPECT_EQ(currentFrameTab(), frameControl("textPage"));
    EXPECT_TRUE(htmlEditor()->toPlainText().contains("FADE IN:"));
}

