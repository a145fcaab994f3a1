/*
 * Drives the script writer through its own controls and checks the script text, the values left in
 * the controls, the preview picture and the autosave file. Pictures are written to a temporary
 * directory, and their paths reach the window through labels, script lines or a primed file
 * dialog. Answers to questions and dialogs are set up before the click that needs them, because
 * the click runs the whole action before it returns. Many tests continue from the state their
 * earlier steps left, so the order of the steps matters.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "testwindows.h"
#include "../app/appfixture.h"
#include "answeronshow.h"
#include "../app/partcontrol.h"
#include "../app/questions.h"
#include "animation/playlist.h"
#include "animation/scripttext.h"
#include "animation/preview_window.h"
#include "animation/script_writer.h"
#include "app/main_window.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/richtext/richedit.h"
#include "platform/ui/filedialog.h"
#include "pointclick.h"
#include "testpictures.h"
#include "windowcontrol.h"

namespace {

// A file that can't be opened gives an empty array, so a missing file fails the caller's
// startsWith check like an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives each test the application's script writer and an empty picture directory that is removed
// with the fixture.
class ScriptWriterTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        w = windows().scriptWriter;
        // Symbolic links in the temporary path are resolved here, so tests compare one spelling of
        // each path. The closing slash lets a file name be appended directly.
        pics = QDir(dir.path()).canonicalPath() + "/";
    }

    QString picture(const QString& name, const QImage& image)
    {
        platform::writeBmp(image, pics + name);
        return pics + name;
    }

    void setScript(const QStringList& lines)
    {
        control<platform::RichEdit>(w, "scriptEdit")->setPlainText(lines.join('\n'));
        // Setting plain text leaves a Qt document unmodified. Without this flag the writer would
        // see nothing to save, and the tests that expect a save question or an autosave would
        // fail.
        control<platform::RichEdit>(w, "scriptEdit")->document()->setModified(true);
    }

    QString script() const { return control<platform::RichEdit>(w, "scriptEdit")->toPlainText(); }
    // Lies in the application's folder from the base fixture, not in the picture directory.
    QString autosave() const { return folder.file("bin/script$Temp.rtf"); }
    const QImage& preview() const { return windows().previewWindow->picture(); }

    QTemporaryDir dir;
    QString pics;
    // Borrowed from the application's windows; the fixture does not delete it.
    ScriptWriter* w = nullptr;
};

} // namespace

TEST_F(ScriptWriterTest, DefaultBlockIsElevenLines)
{
    // The editor already holds the example before the window is shown, so the new frame is
    // expected after it, on a line of its own.
    const QString example = exampleScript().join('\n') + '\n';
    control<QPushButton>(w, "addFrameButton")->click();
    EXPECT_EQ(script(), example +
                        "-FRAME START\n"
                        "-X_FOREGROUND_LEFT:0\n"
                        "-Y_FOREGROUND_TOP:0\n"
                        "-F_ZOOM:100\n"
                        "-F_FADE:100\n"
                        "Background:FILE NOT FOUND\n"
                        "Foreground:FILE NOT FOUND\n"
                        "-F_Center Stage:0\n"
                        "-F_Normal zoom:0\n"
                        "-F_Normal Density:0\n"
                        "-FRAME END");
    // The current line is the last setting written, not the -FRAME END that follows it.
    EXPECT_EQ(control<QLabel>(w, "currentLineLabel")->text(), "-F_Normal Density:0");
    // Coloured as it was written: the missing background is a comment.
    const QTextBlock comment = control<platform::RichEdit>(w, "scriptEdit")->document()->findBlockByNumber(exampleScript().size() + 5);
    // The example fills blocks 0 to size - 1, which makes -FRAME START block size and the
    // background line, the sixth of the frame, block size + 5.
    EXPECT_EQ(QTextCursor(comment).charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(control<platform::RichEdit>(w, "scriptEdit")->document()->isModified());
}

TEST_F(ScriptWriterTest, OpensWithTheExampleThatEgWritesAgain)
{
    partControl<QToolButton>("zoomTab", "scriptWriterButton")->click(); // the Zoom tab's button, with no autosave yet
    ASSERT_TRUE(w->isVisible());
    const QString example = exampleScript().join('\n');
    EXPECT_EQ(script(), example);
    // Loading the example must not count as an edit, or leaving it untouched would still raise the
    // save question.
    EXPECT_FALSE(control<platform::RichEdit>(w, "scriptEdit")->document()->isModified());
    const QTextBlock note = control<platform::RichEdit>(w, "scriptEdit")->document()->findBlockByNumber(1);
    EXPECT_EQ(QTextCursor(note).charFormat().foreground().color(), QColor(Qt::blue)) << "coloured";

    // In a scrolling editor the viewport takes the mouse, so the click goes there, while the keys
    // below go to the editor itself.
    ASSERT_TRUE(clickOn(control<platform::RichEdit>(w, "scriptEdit")->viewport()));
    QTest::keyClick(control<platform::RichEdit>(w, "scriptEdit"), Qt::Key_End, Qt::ControlModifier);
    // Typed text marks the document as modified, which is what makes the example label ask before
    // it replaces the script.
    QTest::keyClicks(control<platform::RichEdit>(w, "scriptEdit"), "{mine}");
    QStringList asked;
    answerQuestions({"No"}, &asked);
    ASSERT_TRUE(clickOn(control<QLabel>(w, "exampleLabel"))); // eg:
    EXPECT_EQ(asked, QStringList({"Script has changed. Save?"}));
    EXPECT_EQ(script(), example);
    EXPECT_EQ(QTextCursor(note).charFormat().foreground().color(), QColor(Qt::blue));
}

TEST_F(ScriptWriterTest, HelpButtonStandsApartFromTheExampleLabel)
{
    w->show();
    // Both rectangles are mapped to the window, since positions relative to different parents
    // could not be compared. QRect::bottom() is the last row inside, so a strict comparison means
    // that no row is shared.
    const QRect eg(control<QLabel>(w, "exampleLabel")->mapTo(w, QPoint()), control<QLabel>(w, "exampleLabel")->size());
    const QRect help(control<QToolButton>(w, "helpButton")->mapTo(w, QPoint()), control<QToolButton>(w, "helpButton")->size());
    // In the row of "eg:", a "?" button reads as the label's own button.
    EXPECT_TRUE(help.top() > eg.bottom() || help.bottom() < eg.top());

    ASSERT_TRUE(clickOn(control<QToolButton>(w, "helpButton")));
    // isVisible() is true only when the parents are visible too, so this relies on the window
    // having been shown above.
    EXPECT_TRUE(control<QFrame>(w, "helpPanel")->isVisible());
    EXPECT_EQ(script(), exampleScript().join('\n')) << "help writes nothing";
    ASSERT_TRUE(clickOn(control<QPushButton>(w, "helpDoneButton")));
    EXPECT_FALSE(control<QFrame>(w, "helpPanel")->isVisible());
}

TEST_F(ScriptWriterTest, IncrementBackgroundStopsAtTheSecondFile)
{
    // Each file has its own grey, so one preview pixel tells which background was drawn.
    const QStringList backs = {picture("back1.bmp", filled(40, 30, qRgb(10, 10, 10))),
                               picture("back2.bmp", filled(40, 30, qRgb(20, 20, 20))),
                               picture("back3.bmp", filled(40, 30, qRgb(30, 30, 30)))};
    ASSERT_TRUE(writePlayList(pics + "backs.lst", backs));
    platform::ui::primeFileDialog(pics + "backs.lst");
    control<QPushButton>(w, "loadBackgroundsButton")->click();
    ASSERT_EQ(control<QListWidget>(w, "backgroundList")->count(), 3);

    control<QListWidget>(w, "backgroundList")->setCurrentRow(0);
    // setCurrentRow moves the selection without a mouse click, so the choice is made by a direct
    // call.
    w->chooseBackground();
    EXPECT_EQ(control<QLabel>(w, "backgroundPathLabel")->text(), backs[0]);
    EXPECT_EQ(preview().pixel(0, 0), qRgb(10, 10, 10)) << "a click draws the background";

    control<QCheckBox>(w, "incrementBackgroundCheck")->setChecked(true);
    QStringList written;
    // The label is read after each click, when the background has already moved on. The first
    // frame is written with back1 and moves to back2; the second and third are written with back2,
    // which stays although back3 follows. That gives one line for back1 and two for back2.
    for (int i = 0; i < 3; ++i) {
        control<QPushButton>(w, "addFrameButton")->click();
        written << control<QLabel>(w, "backgroundPathLabel")->text();
    }
    EXPECT_EQ(written, QStringList({backs[1], backs[1], backs[1]}));
    EXPECT_EQ(script().count("-Background:" + backs[0]), 1);
    EXPECT_EQ(script().count("-Background:" + backs[1]), 2);
}

TEST_F(ScriptWriterTest, WriterMovesTheControlsOnAsItWrites)
{
    control<QLineEdit>(w, "leftEdit")->setText("10");
    control<QComboBox>(w, "movementCombo")->setCurrentIndex(1); // Move to Right
    control<QLineEdit>(w, "movementStepEdit")->setText("4");
    control<QPushButton>(w, "addFrameButton")->click();
    // The line break in the search text pins the whole value, so 10 cannot match the start of a
    // longer number.
    EXPECT_TRUE(script().contains("-X_FOREGROUND_LEFT:10\n"));
    EXPECT_TRUE(script().contains("-F_Move to Right:4\n"));
    // The frame is written with the old position and only then is the step added: 10 + 4 = 14,
    // ready for the next frame.
    EXPECT_EQ(control<QLineEdit>(w, "leftEdit")->text(), "14");
}

TEST_F(ScriptWriterTest, SteppingInterpretsAndDrawsLineByLine)
{
    const QString back = picture("stage.bmp", filled(64, 48, qRgb(255, 255, 255)));
    const QString hero = picture("Hero.bmp", filled(16, 16, qRgb(0, 0, 0)));
    // Eight lines, numbered 0 to 7 by stepLine, with the second frame starting at 5.
    setScript({"-FRAME START", "-Background:" + back, "-Foreground:" + hero, "-F_Zoom:50", "-FRAME END",
               "-FRAME START", "-F_Move to Right:abc", "-FRAME END"});
    control<QCheckBox>(w, "writeMovementCheck")->setChecked(false); // no centring: the place comes from the edits

    // Goes to the first line and also interprets it, as the unticked box below shows.
    control<QPushButton>(w, "homeButton")->click(); // Home
    EXPECT_EQ(w->stepLine, 0);
    EXPECT_FALSE(control<QCheckBox>(w, "writeBackgroundCheck")->isChecked()) << "the frame start unticks the boxes";
    for (int i = 0; i < 3; ++i)
        control<QPushButton>(w, "nextLineButton")->click();
    EXPECT_EQ(w->stepLine, 3);
    EXPECT_EQ(control<QLabel>(w, "foregroundPathLabel")->text(), hero);
    // The label counts lines from 1, while stepLine counts from 0.
    EXPECT_EQ(control<QLabel>(w, "caretLineLabel")->text(), "LINE:4");
    ASSERT_EQ(preview().size(), QSize(64, 48));
    // Half size at (w/4, h/4) of where the whole picture stood.
    EXPECT_EQ(preview().pixel(4, 4), qRgb(0, 0, 0));
    // The 16 x 16 picture at 50% is 8 x 8 and starts at 16 / 4 = 4, so it covers 4 to 11 in both
    // directions. The pixels at 3 and 12 are the first ones outside.
    EXPECT_EQ(preview().pixel(11, 11), qRgb(0, 0, 0));
    EXPECT_EQ(preview().pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(preview().pixel(12, 12), qRgb(255, 255, 255));

    // Only four lines are left, so the remaining clicks press against the end of the script.
    for (int i = 0; i < 10; ++i)
        control<QPushButton>(w, "nextLineButton")->click();
    EXPECT_EQ(w->stepLine, 7) << ">>  on the last line does nothing";
    EXPECT_EQ(control<QLabel>(w, "currentLineLabel")->text(), "-FRAME END");
    EXPECT_EQ(control<QLineEdit>(w, "leftEdit")->text(), "0") << "a step that is no number moves by 0";

    control<QPushButton>(w, "frameStartButton")->click(); // << goes back to the frame's start
    EXPECT_EQ(w->stepLine, 5);
    EXPECT_EQ(control<platform::RichEdit>(w, "scriptEdit")->textCursor().selectedText(), "-FRAME START");
    control<QPushButton>(w, "nextLineButton")->click();
    EXPECT_EQ(control<QLabel>(w, "currentLineLabel")->text(), "-F_Move to Right:abc");

    setScript({});
    // setScript replaces only the text, so the line reached in the old script has to be reset by
    // hand.
    w->stepLine = 0;
    control<QPushButton>(w, "nextLineButton")->click();
    EXPECT_EQ(w->stepLine, 0) << ">> on an empty script does nothing";
    EXPECT_FALSE(w->interpretLineAndDraw());
}

TEST_F(ScriptWriterTest, DrawingHoldsDensityAndZoomAndMarksMissingFiles)
{
    control<QLabel>(w, "backgroundPathLabel")->setText(picture("back.bmp", filled(40, 40, qRgb(255, 255, 255))));
    control<QLabel>(w, "foregroundPathLabel")->setText(picture("dot.bmp", filled(10, 10, qRgb(0, 0, 0))));
    control<QCheckBox>(w, "writeMovementCheck")->setChecked(false);
    setScript({"-F_Fade In:5"});
    control<QLineEdit>(w, "densityEdit")->setText("soft");
    control<QLabel>(w, "currentLineLabel")->setText("-F_Fade In:5");
    // Applies the line without drawing. "soft" is read as 100, and the step of 5 makes 105, which
    // stays because only the drawing holds the density to 100.
    w->interpretLineSettings();
    EXPECT_EQ(control<QLineEdit>(w, "densityEdit")->text(), "105");
    // Puts the unreadable value back, so the next call starts from the same point and differs only
    // in that it draws.
    control<QLineEdit>(w, "densityEdit")->setText("soft");
    EXPECT_TRUE(w->interpretLineAndDraw());
    EXPECT_EQ(control<QLineEdit>(w, "densityEdit")->text(), "100") << "drawn at full density";
    EXPECT_EQ(preview().pixel(5, 5), qRgb(0, 0, 0));

    control<QLineEdit>(w, "zoomEdit")->setText("100000");
    control<QPushButton>(w, "testFrameButton")->click();
    EXPECT_EQ(control<QLineEdit>(w, "zoomEdit")->text(), "1000");
    // The preview keeps the background's size however far the foreground is zoomed; what falls
    // outside is cut off.
    EXPECT_EQ(preview().size(), QSize(40, 40));
    control<QLineEdit>(w, "zoomEdit")->setText("0");
    control<QPushButton>(w, "testFrameButton")->click();
    EXPECT_EQ(control<QLineEdit>(w, "zoomEdit")->text(), "1");

    control<QLabel>(w, "currentLineLabel")->setText("-Background:C:\\x.bmp");
    w->interpretLineAndDraw();
    EXPECT_EQ(control<QLabel>(w, "backgroundPathLabel")->text(), "C:\\x.bmp FILE NOT FOUND");
    // The label's colour marks the missing file in addition to the words added to its text.
    EXPECT_EQ(control<QLabel>(w, "backgroundPathLabel")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(control<QCheckBox>(w, "writeBackgroundCheck")->isChecked());
}

TEST_F(ScriptWriterTest, FadedForegroundLeavesThePictureBufferSmall)
{
    control<QLabel>(w, "backgroundPathLabel")->setText(picture("back.bmp", filled(40, 40, qRgb(200, 200, 200))));
    control<QLabel>(w, "foregroundPathLabel")->setText(picture("dot.bmp", filled(10, 10, qRgb(0, 0, 0))));
    control<QCheckBox>(w, "writeMovementCheck")->setChecked(false);
    control<QLineEdit>(w, "densityEdit")->setText("50");
    control<QPushButton>(w, "testFrameButton")->click();
    // Black at half density over grey must give a blend, so the pixel may equal neither the
    // background nor the foreground.
    const QRgb faded = preview().pixel(5, 5);
    EXPECT_NE(faded, qRgb(200, 200, 200));
    EXPECT_NE(faded, qRgb(0, 0, 0));
    // The picture box belongs to the image browser. Its bitmap must match neither the 40 x 40
    // background nor the 10 x 10 foreground, which shows that the fade leaves no picture behind in
    // it.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().size(), QSize(1, 100));
}

TEST_F(ScriptWriterTest, CentreButtonResetsAndCentres)
{
    control<QLabel>(w, "backgroundPathLabel")->setText(picture("back.bmp", filled(640, 480, qRgb(255, 255, 255))));
    control<QLabel>(w, "foregroundPathLabel")->setText(picture("box.bmp", filled(100, 100, qRgb(0, 0, 255))));
    control<QLineEdit>(w, "zoomEdit")->setText("40");
    control<QCheckBox>(w, "writeMovementCheck")->setChecked(false);
    control<QComboBox>(w, "movementCombo")->setCurrentIndex(3);
    // The button has to override the zoom of 40 and the unticked movement set above. At full size
    // the box then stands at (640 - 100) / 2 = 270 and (480 - 100) / 2 = 190.
    control<QPushButton>(w, "centreButton")->click();
    EXPECT_EQ(control<QLineEdit>(w, "zoomEdit")->text(), "100");
    EXPECT_EQ(control<QLineEdit>(w, "leftEdit")->text(), "270");
    EXPECT_EQ(control<QLineEdit>(w, "topEdit")->text(), "190");
    EXPECT_EQ(preview().pixel(270, 190), qRgb(0, 0, 255));
    // One pixel left of the box is still background, so its edge lies exactly at 270.
    EXPECT_EQ(preview().pixel(269, 190), qRgb(255, 255, 255));
}

TEST_F(ScriptWriterTest, TestingWithNothingLoadedSaysSo)
{
    // A known picture in the preview makes it possible to see that the refused test left it alone.
    windows().previewWindow->showPicture(filled(5, 5, qRgb(1, 2, 3)));
    control<QLabel>(w, "backgroundPathLabel")->setText(QString());
    control<QLabel>(w, "foregroundPathLabel")->setText(QString());
    QStringList asked;
    answerQuestions({"OK"}, &asked);
    control<QPushButton>(w, "testFrameButton")->click();
    // Ends the test if no question came, because asked[0] below needs an entry.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("There is nothing to position yet.")) << asked[0].toStdString();
    EXPECT_EQ(preview().pixel(0, 0), qRgb(1, 2, 3));
}

TEST_F(ScriptWriterTest, DamagedPictureIsNamedOutsideTheSteppingOnly)
{
    QFile broken(pics + "broken.bmp");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The bytes begin like a bitmap but no valid header follows, so the file exists under a proper
    // name and fails only when it is decoded.
    broken.write("BM not really");
    broken.close();
    windows().previewWindow->showPicture(filled(5, 5, qRgb(1, 2, 3)));

    QStringList asked;
    answerQuestions({"OK"}, &asked);
    control<QLabel>(w, "backgroundPathLabel")->setText(pics + "broken.bmp");
    control<QPushButton>(w, "testFrameButton")->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("broken.bmp"));
    EXPECT_EQ(preview().pixel(0, 0), qRgb(1, 2, 3));

    // A picture that is not a bitmap is refused with a word.
    QFile::copy(pics + "broken.bmp", pics + "photo.jpg");
    asked.clear();
    answerQuestions({"Yes"}, &asked);
    // The copy holds the same bytes as broken.bmp but gets a different message, so it is the name
    // that decides here and not the content.
    control<QLabel>(w, "backgroundPathLabel")->setText(pics + "photo.jpg");
    control<QPushButton>(w, "testFrameButton")->click();
    EXPECT_EQ(asked, QStringList({"Backgrounds must be Bitmap Files Only. *.bmp"}));

    asked.clear();
    // No question is expected, but an answer is set up so that an unwanted one would be recorded
    // and fail the check below.
    answerQuestions({"OK"}, &asked);
    setScript({"-Background:" + pics + "broken.bmp"});
    control<QPushButton>(w, "homeButton")->click();
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(ScriptWriterTest, SaveQuestionStopsOnCancelAndOnACancelledSave)
{
    setScript({"-FRAME START", "{keep me}"});
    const QString kept = script();
    // Four ways to stop: Cancel, Yes with the save dialog cancelled, Yes with a folder that does
    // not exist, and closing the question. The third row needs a second answer for the message
    // about the failed save.
    const struct {
        QStringList answers;
        bool primeSave;
        QString saveAs; // empty: the save dialog is cancelled
    } stops[] = {{{"Cancel"}, false, {}},
                 {{"Yes"}, true, {}},
                 {{"Yes", "OK"}, true, pics + "no such folder/scene.rtf"},
                 {{"close box"}, false, {}}};
    for (const auto& s : stops) {
        if (s.primeSave)
            platform::ui::primeFileDialog(s.saveAs);
        QStringList asked;
        answerQuestions(s.answers, &asked);
        control<QPushButton>(w, "newButton")->click(); // New
        // The count must match exactly, so a cancelled save dialog may raise no further message
        // and a failed save must raise one.
        ASSERT_EQ(asked.size(), s.answers.size());
        EXPECT_EQ(asked[0], "Script has changed. Save?");
        EXPECT_EQ(script(), kept);
    }

    // Yes with a name saves rich text, whatever the name, and goes on.
    QStringList asked;
    // The name ends in .txt on purpose: the check below still finds rich text in the file.
    platform::ui::primeFileDialog(pics + "scene.txt");
    answerQuestions({"Yes"}, &asked);
    control<QPushButton>(w, "newButton")->click();
    EXPECT_TRUE(script().isEmpty());
    EXPECT_TRUE(fileBytes(pics + "scene.txt").startsWith("{\\rtf"));

    // No goes on without saving.
    setScript({"-FRAME END"});
    answerQuestions({"No"}, &asked);
    w->showExample(); // eg:
    EXPECT_TRUE(script().startsWith("-FRAME START:\n{Scene opens with Rivere, scratching his head}\n"));
    EXPECT_TRUE(script().endsWith("-F_Center Stage:0\n{Center Stage means center the image on the background. "
                                  "Step is ignored}\n-FRAME END:"));
}

TEST_F(ScriptWriterTest, AutosaveOnCloseOnlyWhenChanged)
{
    QFile plain(pics + "plain.txt");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("-FRAME START\n{not rich}\n");
    // Closing flushes the buffered bytes, so the window reads the complete file.
    plain.close();

    w->show();
    platform::ui::primeFileDialog(pics + "plain.txt");
    control<QPushButton>(w, "openScriptButton")->click(); // Open Script: plain text loads as text
    EXPECT_EQ(script(), "-FRAME START\n{not rich}\n");
    control<QPushButton>(w, "doneButton")->click(); // Done, nothing changed
    // Nothing was edited after loading, so closing writes no autosave. This has to come before the
    // edit below, which creates the file.
    EXPECT_FALSE(QFile::exists(autosave()));

    w->showScript();
    // Unlike replacing the whole text, append is an edit and marks the document as modified, so
    // the close that follows autosaves.
    control<platform::RichEdit>(w, "scriptEdit")->append("-F_Zoom:50");
    w->close();
    // Kept to compare byte by byte after Cancel, which must not write the file again.
    const QByteArray saved = fileBytes(autosave());
    EXPECT_TRUE(saved.startsWith("{\\rtf"));

    // Cancel empties the script but leaves the last autosave.
    w->showScript();
    EXPECT_TRUE(script().contains("-F_Zoom:50"));
    control<platform::RichEdit>(w, "scriptEdit")->append("{more}");
    control<QPushButton>(w, "cancelButton")->click();
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(script().isEmpty());
    EXPECT_EQ(fileBytes(autosave()), saved);

    // Opened again, the window brings the autosaved script back.
    w->showScript();
    EXPECT_TRUE(script().contains("-F_Zoom:50"));
    // The line added before Cancel was never autosaved, so it is gone while the earlier zoom line
    // comes back.
    EXPECT_FALSE(script().contains("{more}"));
}

TEST_F(ScriptWriterTest, OpeningAgainKeepsTheScriptOnScreen)
{
    // setScript marks the text as modified, so the close below leaves an autosave holding {older}.
    setScript({"{older}"});
    w->showScript();
    w->close();
    ASSERT_TRUE(QFile::exists(autosave()));

    w->showScript();
    // From here the autosave and the editor differ, so loading the file again would show up as
    // {older}.
    control<platform::RichEdit>(w, "scriptEdit")->setPlainText("{being written}");
    w->showScript(); // the window is open: its script is the newer one
    EXPECT_EQ(script(), "{being written}");
}

// A script file with a line of megabytes is refused before the editor would
// spend seconds laying it out; the script on screen stays.
TEST_F(ScriptWriterTest, AScriptWithAHugeLineIsRefusedAndTheScriptStays)
{
    QFile huge(pics + "huge.txt");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // The second line is 10 MB and two braces long, far over the limit of 65536 bytes, while the
    // lines around it are short.
    huge.write("-FRAME START\n{" + QByteArray(10 * 1024 * 1024, 'x') + "}\n-FRAME END:\n");
    huge.close();
    // Marks the script as modified, so opening a file first asks about saving; the refusal comes
    // as the second message.
    setScript({"{mine}"});
    w->show();
    platform::ui::primeFileDialog(pics + "huge.txt");
    // Has to exist before the click, since both messages appear while the click is still running.
    AnswerOnShow answers({"No", "OK"}); // the script on screen is not saved first
    control<QPushButton>(w, "openScriptButton")->click();
    ASSERT_EQ(answers.asked().size(), 2);
    EXPECT_TRUE(answers.asked().last().contains("Line 2 is longer than 65536 bytes")) << answers.asked().last().toStdString();
    EXPECT_EQ(script(), "{mine}");
}
