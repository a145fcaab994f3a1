/*
 * Drives the capture box and the paste positioner together with the image browser, through their
 * own controls. A test opens a picture from a file, sets an area in the spin boxes, presses a
 * button and reads the result back from the clipboard, a saved file or the picture box. The
 * windows are made anew for each test, but the clipboard and the current folder belong to the
 * whole process, so tests set what they depend on. Answers to modal windows have to be arranged
 * before the click that opens them, because that click waits for the answer.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include "testwindows.h"
#include "modalanswers.h"
#include <QTest>
#include <QToolButton>

#include "app/information_dialog.h"
#include "browser/paste_positioner.h"
#include "browser/capture_box_controls.h"
#include "browser/pastestamp.h"
#include "browser/image_browser.h"
#include "browser/selectionframe.h"
#include "browserfixture.h"
#include "browserwindow.h"
#include "paint/captureframe.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "savedialogs.h"
#include "windowcontrol.h"

namespace {

// Every pixel its own colour, so a capture one pixel off shows.
QImage markedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // A step to the right changes red by 3 and a step down changes green by 7, both modulo
        // 256, so neighbouring pixels differ. Pixel (5, 6), for example, is (15, 42, 111).
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 3 % 256, y * 7 % 256, 100 + (x + y) % 50);
    }
    return picture;
}

QImage clipboardBitmap()
{
    // QImage's comparison also looks at the format, so the clipboard picture is brought to the
    // RGB32 that the expected pictures use.
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

// Notes each question of the program's message box and answers it with the
// button named (b1 Yes, b2 No).
class Questions {
public:
    // The answer is kept as a bare pointer, so the text must outlive this object, as a literal
    // does. It names the button by its object name.
    explicit Questions(const char* answer = "noButton")
        : watch_([this, answer](QWidget* modal) {
              auto* box = qobject_cast<InformationDialog*>(modal);
              // Returning false leaves other modal windows, such as save dialogs, to whoever else
              // is to answer them.
              if (!box)
                  return false;
              // The text is noted before the click, which lets the program go on and perhaps put
              // its next question into the same box.
              asked << control<QLabel>(box, "line1Label")->text();
              box->findChild<QAbstractButton*>(QString::fromLatin1(answer))->click();
              return true;
          })
    {
    }
    QStringList asked;

private:
    // Declared after asked, so it is built after that list and destroyed before it. Its callback
    // writes to the list.
    testenv::ModalWatch watch_;
};

class CaptureWindowsTest : public BrowserTest {
protected:
    // The browser shows picture in its picture view.
    void showPicture(const QImage& picture)
    {
        // A folder the user chose: the save dialogs start there.
        QDir(folder.path()).mkpath(QStringLiteral("work"));
        // The folder has to exist by now, as changing to a missing one fails and would leave the
        // current folder as it was.
        QDir::setCurrent(folder.file(QStringLiteral("work")));
        const QString file = folder.file("shown.bmp");
        // A failed assertion leaves this helper only. The calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(platform::writeBmp(picture, file));
        ASSERT_TRUE(windows().imageBrowser->openPictureFile(file));
        windows().imageBrowser->show();
        windows().imageBrowser->selectPictureView();
        // Later checks compare pixels with the picture passed in, so it has to come through the
        // file and the browser unchanged.
        ASSERT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), picture);
    }

    // Works for the capture box and the positioner alike, as both name their four spin boxes the
    // same. The values are set one after another, so the window passes through areas in between,
    // and a spin box holds each value within its range.
    static void placeArea(QWidget* window, int left, int top, int width, int height)
    {
        control<QSpinBox>(window, "leftSpin")->setValue(left);
        control<QSpinBox>(window, "topSpin")->setValue(top);
        control<QSpinBox>(window, "widthSpin")->setValue(width);
        control<QSpinBox>(window, "heightSpin")->setValue(height);
    }

    // Puts paste on the clipboard and pastes it into the picture, which
    // shows the positioner.
    static void pasteOnPicture(const QImage& paste)
    {
        // The clipboard is filled first because the paste button takes its picture from there.
        QGuiApplication::clipboard()->setImage(paste);
        control<QToolButton>(windows().imageBrowser, "pasteButton")->click();
        ASSERT_TRUE(windows().pastePositioner->isVisible());
    }
};

} // namespace

// Capture needs a picture in the picture view; anything else is said, not
// silently passed over.
TEST_F(CaptureWindowsTest, CaptureSaysWhyWhenThereIsNothingToCaptureFrom)
{
    showPicture(markedPicture(60, 40));
    control<QRadioButton>(windows().imageBrowser, "previewModeButton")->click(); // "Preview Mode"
    ASSERT_TRUE(control<QRadioButton>(windows().imageBrowser, "previewModeButton")->isChecked());
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    control<QToolButton>(windows().imageBrowser, "captureButton")->click();
    EXPECT_FALSE(windows().captureBoxControls->isVisible());
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "Capture works on the picture itself.");

    // The second refusal has its own reason: the picture view is chosen again, but it is empty.
    windows().imageBrowser->selectPictureView();
    control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->clear();
    testenv::answerNextModal(QStringLiteral("okYesButton"));
    control<QToolButton>(windows().imageBrowser, "captureButton")->click();
    EXPECT_FALSE(windows().captureBoxControls->isVisible());
    EXPECT_EQ(control<QLabel>(windows().informationDialog, "line1Label")->text(), "There is no picture to capture from.");

    // With a picture in the right view the same button opens the controls, which shows that the
    // two refusals came from the conditions above.
    showPicture(markedPicture(60, 40));
    control<QToolButton>(windows().imageBrowser, "captureButton")->click();
    EXPECT_TRUE(windows().captureBoxControls->isVisible());
    windows().captureBoxControls->hide();
}

TEST_F(CaptureWindowsTest, CaptureControlsTakeExactlyTheFramedArea)
{
    const QImage marked = markedPicture(60, 40);
    showPicture(marked);
    control<QToolButton>(windows().imageBrowser, "captureButton")->click();
    ASSERT_TRUE(windows().captureBoxControls->isVisible());
    EXPECT_TRUE(control<CaptureFrame>(windows().imageBrowser, "captureFrame")->isVisible());
    // The frame lies two pixels outside the area on each side, so this geometry means an area of
    // 352 by 288 at the picture's corner.
    EXPECT_EQ(control<CaptureFrame>(windows().imageBrowser, "captureFrame")->geometry(), QRect(-2, -2, 356, 292));

    placeArea(windows().captureBoxControls, 5, 6, 10, 8);
    // Again two pixels out: 5 - 2 = 3, 6 - 2 = 4, 10 + 4 = 14 and 8 + 4 = 12.
    EXPECT_EQ(control<CaptureFrame>(windows().imageBrowser, "captureFrame")->geometry(), QRect(3, 4, 14, 12));
    control<QSpinBox>(windows().captureBoxControls, "widthSpin")->setValue(100);
    EXPECT_EQ(control<CaptureFrame>(windows().imageBrowser, "captureFrame")->width(), 104);
    control<QSpinBox>(windows().captureBoxControls, "widthSpin")->setValue(10);

    QString proposed;
    // True lets the save go through. The file lands in the "work" folder, which showPicture made
    // the current one.
    answerNextSaveDialog(&proposed, true);
    control<QPushButton>(windows().captureBoxControls, "diskButton")->click();
    EXPECT_EQ(platform::readBmp(folder.file("work/clip000.bmp")).convertToFormat(QImage::Format_RGB32),
              marked.copy(5, 6, 10, 8));
    // A capture to disk leaves the controls open for the next one, while a capture to the
    // clipboard closes them, as checked further down.
    EXPECT_TRUE(windows().captureBoxControls->isVisible());

    // Past the picture's edge: the box's size, white beyond.
    placeArea(windows().captureBoxControls, 55, 30, 10, 20);
    control<QPushButton>(windows().captureBoxControls, "clipboardButton")->click();
    // The area starts at (55, 30) in a picture of 60 by 40, so 5 columns and 10 rows of it hold
    // picture. The remaining pixels are expected white.
    QImage expected(10, 20, QImage::Format_RGB32);
    expected.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            expected.setPixel(x, y, marked.pixel(55 + x, 30 + y));
    EXPECT_EQ(clipboardBitmap(), expected);
    EXPECT_FALSE(windows().captureBoxControls->isVisible());
    EXPECT_FALSE(control<CaptureFrame>(windows().imageBrowser, "captureFrame")->isVisible());

    // A box without area captures nothing.
    windows().captureBoxControls->show();
    // Emptied first, as the capture above would otherwise still be there and hide whether this one
    // wrote anything.
    QGuiApplication::clipboard()->clear();
    placeArea(windows().captureBoxControls, 0, 0, 0, 10);
    control<QPushButton>(windows().captureBoxControls, "clipboardButton")->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_TRUE(windows().captureBoxControls->isVisible());
}

TEST_F(CaptureWindowsTest, CaptureOfAScrolledPictureStartsAtItsScrolledCorner)
{
    // The picture is made large so that the scroll bars have room to move.
    const QImage marked = markedPicture(1200, 900);
    showPicture(marked);
    control<QScrollArea>(windows().imageBrowser, "pictureScroller")->horizontalScrollBar()->setValue(30);
    control<QScrollArea>(windows().imageBrowser, "pictureScroller")->verticalScrollBar()->setValue(20);
    // Makes sure that both bars took their values. A bar with a shorter range would stop early and
    // spoil the sums below.
    ASSERT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->mapTo(control<QScrollArea>(windows().imageBrowser, "pictureScroller")->viewport(), QPoint(0, 0)), QPoint(-30, -20));
    windows().captureBoxControls->show();
    placeArea(windows().captureBoxControls, 5, 6, 10, 8);
    control<QPushButton>(windows().captureBoxControls, "clipboardButton")->click();
    // The area counts from the visible corner, so the scroll offsets are added: 30 + 5 = 35 across
    // and 20 + 6 = 26 down.
    EXPECT_EQ(clipboardBitmap(), marked.copy(35, 26, 10, 8));
}

TEST_F(CaptureWindowsTest, DiskCapturesCountOnFromTheFrameNumber)
{
    showPicture(markedPicture(30, 30));
    windows().captureBoxControls->show();
    control<QSpinBox>(windows().captureBoxControls, "frameNumberSpin")->setValue(8);
    // The number moves on only after a save. 8 is saved, 9 is refused and so proposed again, then
    // 9 and 10 are saved, which leaves 11 in the box.
    const struct {
        bool save;
        const char* proposed;
    } steps[] = {{true, "clip008.bmp"}, {false, "clip009.bmp"}, {true, "clip009.bmp"}, {true, "clip010.bmp"}};
    for (const auto& s : steps) {
        QString proposed;
        answerNextSaveDialog(&proposed, s.save);
        control<QPushButton>(windows().captureBoxControls, "diskButton")->click();
        EXPECT_EQ(QFileInfo(proposed).fileName(), s.proposed);
    }
    EXPECT_EQ(control<QSpinBox>(windows().captureBoxControls, "frameNumberSpin")->value(), 11);
    for (const char* name : {"clip008.bmp", "clip009.bmp", "clip010.bmp"})
        EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("work/") + QLatin1String(name)))) << name;
}

TEST_F(CaptureWindowsTest, StepBoxesUntickEachOther)
{
    showPicture(markedPicture(30, 30));
    // Both windows carry the same step boxes and spin boxes, so one run of clicks serves for both.
    for (QWidget* window : {static_cast<QWidget*>(windows().captureBoxControls), static_cast<QWidget*>(windows().pastePositioner)}) {
        window->show();
        auto* stepByTwoBox = control<QCheckBox>(window, "stepByTwoBox");
        auto* stepByTenBox = control<QCheckBox>(window, "stepByTenBox");
        auto* leftSpin = control<QSpinBox>(window, "leftSpin");
        ASSERT_NE(stepByTwoBox, nullptr);
        ASSERT_NE(stepByTenBox, nullptr);
        ASSERT_NE(leftSpin, nullptr);
        EXPECT_TRUE(stepByTenBox->isChecked());
        // The rows depend on their order, as each click starts from the state the one before it
        // left. Ticking one box unticks the other, and unticking the ticked one leaves neither,
        // which gives steps of 1.
        const struct {
            QCheckBox* box;
            bool x2, x10;
            int step;
        } clicks[] = {{stepByTwoBox, true, false, 2},
                      {stepByTenBox, false, true, 10},
                      {stepByTenBox, false, false, 1},
                      {stepByTwoBox, true, false, 2},
                      {stepByTwoBox, false, false, 1}};
        for (const auto& c : clicks) {
            c.box->click();
            EXPECT_EQ(stepByTwoBox->isChecked(), c.x2);
            EXPECT_EQ(stepByTenBox->isChecked(), c.x10);
            for (QSpinBox* spin : {leftSpin, control<QSpinBox>(window, "topSpin"), control<QSpinBox>(window, "widthSpin"),
                                   control<QSpinBox>(window, "heightSpin")})
                EXPECT_EQ(spin->singleStep(), c.step) << window->objectName().toStdString();
        }
        // Both boxes are off after the last row, so this click turns steps of ten on again. The
        // spin box is then really stepped, to show that the setting takes effect.
        stepByTenBox->click();
        const int left = leftSpin->value();
        leftSpin->stepUp();
        EXPECT_EQ(leftSpin->value(), left + 10);
        window->hide();
    }
}

TEST_F(CaptureWindowsTest, PositionerPlacesThePasteAndStampsOnlyWhenAsked)
{
    const QImage marked = markedPicture(80, 60);
    showPicture(marked);
    QImage paste(6, 4, QImage::Format_RGB32);
    paste.fill(qRgb(200, 0, 0));
    pasteOnPicture(paste);
    // The size comes from the clipboard picture, 6 by 4, and the place starts at the left edge.
    EXPECT_EQ(control<QSpinBox>(windows().pastePositioner, "widthSpin")->value(), 6);
    EXPECT_EQ(control<QSpinBox>(windows().pastePositioner, "heightSpin")->value(), 4);
    EXPECT_EQ(control<QSpinBox>(windows().pastePositioner, "leftSpin")->value(), 0);
    // The paste floats above the picture as a control of its own, so the picture's pixels are
    // still untouched.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), marked);

    placeArea(windows().pastePositioner, 10, 12, 6, 4);
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pastedPicture")->geometry(), QRect(10, 12, 6, 4));
    // The selection frame also lies two pixels outside: 10 - 2 = 8, 12 - 2 = 10, 6 + 4 = 10 and 4
    // + 4 = 8.
    EXPECT_EQ(control<SelectionFrame>(windows().imageBrowser, "selectionFrame")->geometry(), QRect(8, 10, 10, 8));

    // Done after only showing asks nothing and leaves the picture alone.
    {
        Questions questions;
        control<QPushButton>(windows().pastePositioner, "doneButton")->click();
        // Gives a question that comes late the time to appear. Without the wait, the empty list
        // could mean that it was read too early.
        QTest::qWait(50);
        EXPECT_TRUE(questions.asked.isEmpty());
    }
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), marked);
    EXPECT_FALSE(windows().pastePositioner->isVisible());
    EXPECT_FALSE(control<platform::ImageControl>(windows().imageBrowser, "pastedPicture")->isVisible());
    EXPECT_FALSE(control<SelectionFrame>(windows().imageBrowser, "selectionFrame")->isVisible());
}

TEST_F(CaptureWindowsTest, PasteOntoImageFromTheMenuStampsAtTheClipboardPicturesSize)
{
    const QImage marked = markedPicture(300, 250);
    showPicture(marked);
    // A first paste leaves the positioner open at its size.
    QImage first(6, 4, QImage::Format_RGB32);
    first.fill(qRgb(200, 0, 0));
    pasteOnPicture(first);
    // Turned both ways because an unturned 200 by 200 marked picture equals the top left part of
    // the shown one, and a stamp that did nothing would then pass.
    const QImage paste = markedPicture(200, 200).mirrored(true, true);
    QGuiApplication::clipboard()->setImage(paste);
    control<QAction>(windows().imageBrowser, "pasteOntoImageAction")->trigger();
    ASSERT_TRUE(windows().pastePositioner->isVisible());
    // The positioner was still open at 6 by 4, so the new paste has to replace that size.
    EXPECT_EQ(control<QSpinBox>(windows().pastePositioner, "widthSpin")->value(), 200);
    EXPECT_EQ(control<QSpinBox>(windows().pastePositioner, "heightSpin")->value(), 200);
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), marked); // showing does not stamp

    // On its box: the check box is wider than its caption.
    auto* transparentBox = control<QCheckBox>(windows().pastePositioner, "transparentBox");
    ASSERT_NE(transparentBox, nullptr);
    clickAt(transparentBox, QPoint(8, transparentBox->height() / 2));
    ASSERT_FALSE(control<QCheckBox>(windows().pastePositioner, "transparentBox")->isChecked());
    clickOn(control<QPushButton>(windows().pastePositioner, "stampButton")); // "Stamp it", no size typed
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().copy(0, 0, 200, 200), paste);
    // The 100 columns to the right of the stamp have to stay as they were.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().copy(200, 0, 100, 250), marked.copy(200, 0, 100, 250));
    windows().pastePositioner->hide();
}

TEST_F(CaptureWindowsTest, UndoAfterStampsGivesThePictureAsShown)
{
    const QImage marked = markedPicture(80, 60);
    showPicture(marked);
    QImage paste(6, 4, QImage::Format_RGB32);
    paste.fill(qRgb(0, 0, 200));
    pasteOnPicture(paste);
    control<QCheckBox>(windows().pastePositioner, "transparentBox")->click(); // a one-colour paste would be all key colour
    placeArea(windows().pastePositioner, 10, 12, 6, 4);
    control<QPushButton>(windows().pastePositioner, "stampButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().copy(10, 12, 6, 4), paste);
    // The second stamp is shrunk to 3 by 2 at (40, 30), so pixel (41, 31) lies inside it.
    placeArea(windows().pastePositioner, 40, 30, 3, 2);
    control<QPushButton>(windows().pastePositioner, "stampButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().pixel(41, 31), qRgb(0, 0, 200));
    EXPECT_TRUE(control<QCheckBox>(windows().pastePositioner, "stampedBox")->isChecked());

    // One press takes back both stamps, not just the last one.
    control<QPushButton>(windows().pastePositioner, "undoButton")->click();
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap(), marked);

    // Done after a stamp asks about the picture and then the clip.
    Questions questions;
    control<QPushButton>(windows().pastePositioner, "doneButton")->click();
    QTest::qWait(50);
    // Questions presses No unless told otherwise, so nothing is saved here. The order of the two
    // questions is part of the check.
    EXPECT_EQ(questions.asked, (QStringList{"Save image?", "Save Clip?"}));
}

TEST_F(CaptureWindowsTest, StampKeysOnTheBottomLeftColourAndKeepsDarkLinesWhenShrinking)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(qRgb(250, 250, 250));
    showPicture(picture);
    // A green ground with one black column and one white pixel.
    QImage paste(8, 4, QImage::Format_RGB32);
    // The bottom left pixel is green, which makes green the key colour that a transparent stamp
    // leaves out.
    paste.fill(qRgb(0, 160, 0));
    for (int y = 0; y < 4; ++y)
        paste.setPixel(3, y, qRgb(0, 0, 0));
    paste.setPixel(6, 0, qRgb(255, 255, 255));
    pasteOnPicture(paste);

    // Shrunk to half its width: the black column survives the merge, and the
    // green ground is not drawn; the white pixel merged with green stays green.
    placeArea(windows().pastePositioner, 2, 2, 4, 4);
    control<QPushButton>(windows().pastePositioner, "stampButton")->click();
    const QImage shrunk = control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap();
    // Eight columns shrink to four, so two source columns merge into each target column. Source
    // columns 2 and 3 give x = 3, where black wins over green. Columns 0 and 1 give x = 2, which
    // is plain green, so the light ground shows there.
    for (int y = 2; y < 6; ++y) {
        EXPECT_EQ(shrunk.pixel(2, y), qRgb(250, 250, 250));
        EXPECT_EQ(shrunk.pixel(3, y), qRgb(0, 0, 0));
    }

    // Without "Transparent" the whole paste is drawn.
    control<QCheckBox>(windows().pastePositioner, "transparentBox")->click();
    placeArea(windows().pastePositioner, 10, 10, 4, 4);
    control<QPushButton>(windows().pastePositioner, "stampButton")->click();
    // This place was light before. Green here shows that the key colour is now drawn like the
    // rest.
    EXPECT_EQ(control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap().pixel(10, 10), qRgb(0, 160, 0));

    // Grown, pixels are repeated and never blended.
    windows().pastePositioner->hide();
    // "Transparent" is still off from the step above. With it on, red would be the key colour, as
    // the bottom left pixel is red, and the left half would not be drawn.
    QImage pair(2, 2, QImage::Format_RGB32);
    pair.fill(qRgb(220, 0, 0));
    pair.setPixel(1, 0, qRgb(0, 0, 220));
    pair.setPixel(1, 1, qRgb(0, 0, 220));
    pasteOnPicture(pair);
    placeArea(windows().pastePositioner, 12, 12, 4, 4);
    control<QPushButton>(windows().pastePositioner, "stampButton")->click();
    const QImage grown = control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->bitmap();
    // Two pixels grow to four, so each source column fills two: x = 12 and 13 are red, 14 and 15
    // blue. A blend would show at the seam between 13 and 14.
    for (int y = 12; y < 16; ++y)
        for (int x = 12; x < 16; ++x)
            EXPECT_EQ(grown.pixel(x, y), x < 14 ? qRgb(220, 0, 0) : qRgb(0, 0, 220)) << x << "," << y;
}

TEST_F(CaptureWindowsTest, DoneSavesThePictureAndTheClipWhenAskedTo)
{
    const QImage marked = markedPicture(40, 30);
    showPicture(marked);
    QImage paste(4, 3, QImage::Format_RGB32);
    paste.fill(qRgb(10, 20, 30));
    pasteOnPicture(paste);
    // Turned off because the paste has a single colour, which would be its own key colour and
    // leave nothing to stamp.
    control<QCheckBox>(windows().pastePositioner, "transparentBox")->click();
    placeArea(windows().pastePositioner, 2, 3, 4, 3);
    control<QPushButton>(windows().pastePositioner, "stampButton")->click();

    // Two saves follow one click on Done, so both file answers are set up beforehand: this one for
    // the picture, the next for the clip.
    platform::ui::primeFileDialog(folder.file("work/stamped.bmp")); // the browser's own save
    QString proposed;
    answerNextSaveDialog(&proposed, true); // the clip's
    // Here both questions are answered with Yes, so that each leads on to its save.
    Questions questions("okYesButton");
    control<QPushButton>(windows().pastePositioner, "doneButton")->click();
    EXPECT_EQ(questions.asked, (QStringList{"Save image?", "Save Clip?"}));
    // The expected picture is the original with the 4 by 3 paste at (2, 3), which covers x from 2
    // to 5 and y from 3 to 5.
    QImage expected = marked;
    for (int y = 3; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            expected.setPixel(x, y, qRgb(10, 20, 30));
    EXPECT_EQ(platform::readBmp(folder.file("work/stamped.bmp")).convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(QFileInfo(proposed).fileName(), "tempclip.bmp");
    // The clip file holds the paste by itself, without the picture around it.
    EXPECT_EQ(platform::readBmp(folder.file("work/tempclip.bmp")).convertToFormat(QImage::Format_RGB32), paste);
    EXPECT_FALSE(windows().pastePositioner->isVisible());
}
