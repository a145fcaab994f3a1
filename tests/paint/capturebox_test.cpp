/*
 * Drives the capture box window and checks the frame it draws on the page, the pictures it takes
 * and the file names it proposes. Values go in through the spin edits, which describe the inner
 * area, and are read back from the frame widget, which lies one pixel outside it. Captures are
 * compared with the same rectangle cut straight from a page whose pixels differ. The fixture opens
 * the window and makes a temporary folder current, so saved frames can be looked up there. An
 * answer to a save dialog has to be arranged before the click that opens it.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "testwindows.h"
#include "app/updown.h"
#include "paint/capture_box.h"
#include "paint/capturebox.h"
#include "paint/captureframe.h"
#include "../app/partcontrol.h"
#include "paint/page_area.h"
#include "paintfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/filedialog.h"
#include "savedialogs.h"
#include "windowcontrol.h"

namespace {

// Every pixel its own colour, so a capture one pixel off shows.
QImage markedPage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // An RGB32 row is an array of QRgb values, so the row can be written directly through this
        // pointer.
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        // Red and green would pass 255 from column 52 and row 37 on; the largest page here, 40 by
        // 30, reaches 195 and 203.
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 5, y * 7, 100 + (x + y) % 50);
    }
    return page;
}

// Sets the inner area by four separate edits, each acting on the box at once, so the box passes
// through mixed positions and sizes on the way. A value the box refuses leaves that side as it
// was.
void placeBox(int left, int top, int width, int height)
{
    control<QSpinBox>(windows().captureBox, "leftSpin")->setValue(left);
    control<QSpinBox>(windows().captureBox, "topSpin")->setValue(top);
    control<QSpinBox>(windows().captureBox, "widthSpin")->setValue(width);
    control<QSpinBox>(windows().captureBox, "heightSpin")->setValue(height);
}

// The box on the page, in page pixels.
QRect shownBox()
{
    // The frame moves with the page area and the page view may be scrolled, so the view's position
    // is taken off. With the view at (-10, 0), a frame at x 19 is at page column 29.
    return windows().pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->geometry().translated(-windows().pageArea->pageView()->pos());
}

// Starts each test with the capture box open and the current folder set to "work" inside the
// test's own folder, so file names are not affected by frames another test saved.
class CaptureBoxTest : public PaintTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the steps below already use what it sets up.
        PaintTest::SetUp();
        // A folder the user chose: the save dialog starts there.
        QDir(folder.path()).mkpath(QStringLiteral("work"));
        // The folder has to exist by now, because setCurrent fails on a missing one.
        QDir::setCurrent(folder.file(QStringLiteral("work")));
        windows().captureBox->show();
    }
};

} // namespace

TEST_F(CaptureBoxTest, SpinEditsMoveAndSizeTheBoxAroundTheInnerArea)
{
    auto* heightSpin = control<QSpinBox>(windows().captureBox, "heightSpin");
    auto* widthSpin = control<QSpinBox>(windows().captureBox, "widthSpin");
    auto* leftSpin = control<QSpinBox>(windows().captureBox, "leftSpin");
    auto* topSpin = control<QSpinBox>(windows().captureBox, "topSpin");
    auto* closeButton = control<QPushButton>(windows().captureBox, "closeButton");
    for (QObject* c : std::initializer_list<QObject*>{heightSpin, widthSpin, leftSpin, topSpin, closeButton})
        ASSERT_NE(c, nullptr);
    placeBox(30, 20, 50, 40);
    EXPECT_TRUE(windows().pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
    // The frame adds a one pixel border on every side: 30 - 1, 20 - 1, 50 + 2 and 40 + 2.
    EXPECT_EQ(shownBox(), QRect(29, 19, 52, 42));

    // Values the box cannot take leave it as it was; the width follows the rest.
    const struct {
        QSpinBox* box;
        int value;
        QRect expected;
    } cases[] = {
        {heightSpin, 5, QRect(29, 19, 52, 42)},  {heightSpin, 2000, QRect(29, 19, 52, 42)},
        {heightSpin, 6, QRect(29, 19, 52, 8)},   {heightSpin, 1999, QRect(29, 19, 52, 2001)},
        {widthSpin, 0, QRect(29, 19, 52, 2001)}, {widthSpin, 2000, QRect(29, 19, 2002, 2001)},
        {widthSpin, 1, QRect(29, 19, 3, 2001)},  {leftSpin, -1, QRect(-2, 19, 3, 2001)},
        {leftSpin, -2, QRect(-2, 19, 3, 2001)},  {topSpin, -5, QRect(-2, 19, 3, 2001)},
    };
    for (const auto& c : cases) {
        c.box->setValue(c.value);
        EXPECT_EQ(shownBox(), c.expected) << c.box->objectName().toStdString() << " " << c.value;
    }

    // The spin edits take no typing, and closing the window hides the box.
    EXPECT_TRUE(leftSpin->findChild<QLineEdit*>()->isReadOnly());
    closeButton->click();
    EXPECT_FALSE(windows().pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
    // Opened again so that both window and frame are visible before the switch of tool has to hide
    // them.
    windows().captureBox->show();
    EXPECT_TRUE(windows().pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
    windows().toolsWindow->prepareForTool(1);
    EXPECT_FALSE(windows().captureBox->isVisible());
    EXPECT_FALSE(windows().pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
}

TEST_F(CaptureBoxTest, StepBoxesSetTheStepOfAllFourEdits)
{
    auto* stepBy2Check = control<QCheckBox>(windows().captureBox, "stepBy2Check");
    auto* stepBy10Check = control<QCheckBox>(windows().captureBox, "stepBy10Check");
    auto* leftSpin = control<QSpinBox>(windows().captureBox, "leftSpin");
    auto* topSpin = control<QSpinBox>(windows().captureBox, "topSpin");
    auto* widthSpin = control<QSpinBox>(windows().captureBox, "widthSpin");
    auto* heightSpin = control<QSpinBox>(windows().captureBox, "heightSpin");
    for (QObject* c : std::initializer_list<QObject*>{stepBy2Check, stepBy10Check, leftSpin, topSpin, widthSpin,
                                                      heightSpin})
        ASSERT_NE(c, nullptr);
    // The boxes do not untick each other: a click sets its own step when it ticks and 1 when it
    // unticks, whatever the other shows. "By 2" stays ticked from the first row, so the last click
    // unticks it and gives 1 although "by 10" is still ticked.
    const struct {
        QCheckBox* box;
        int step;
    } clicks[] = {{stepBy2Check, 2}, {stepBy10Check, 10}, {stepBy10Check, 1},
                  {stepBy10Check, 10}, {stepBy2Check, 1}};
    for (const auto& c : clicks) {
        c.box->click();
        for (QSpinBox* spin :
             {leftSpin, topSpin, widthSpin, heightSpin})
            EXPECT_EQ(spin->singleStep(), c.step) << c.box->text().toStdString();
    }
    // Puts left at 0, so one step up must give exactly the step.
    placeBox(0, 0, 200, 200);
    stepBy2Check->click(); // ticked again: by 2
    leftSpin->stepUp();
    EXPECT_EQ(leftSpin->value(), 2);
}

TEST_F(CaptureBoxTest, BothCapturesTakeExactlyTheFramedArea)
{
    auto* captureToClipboardButton = control<QPushButton>(windows().captureBox, "captureToClipboardButton");
    auto* captureToDiskButton = control<QPushButton>(windows().captureBox, "captureToDiskButton");
    for (QObject* c : std::initializer_list<QObject*>{captureToClipboardButton, captureToDiskButton})
        ASSERT_NE(c, nullptr);
    const QImage marked = markedPage(40, 30);
    windows().pageArea->pageView()->setBitmap(marked);
    windows().pageArea->refitPage();
    placeBox(5, 6, 10, 8);

    captureToClipboardButton->click();
    // The box at (5, 6) takes columns 5 to 14 and rows 6 to 13; a frame line caught in the picture
    // would break the match.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), marked.copy(5, 6, 10, 8));

    QString proposed;
    // The helper writes the proposed name through the pointer while the click below runs, so the
    // string has to live until then; true accepts the dialog.
    answerNextSaveDialog(&proposed, true);
    captureToDiskButton->click();
    const QImage saved = platform::readBmp(folder.file("work/clip000.bmp"));
    EXPECT_EQ(QFileInfo(proposed).fileName(), "clip000.bmp");
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), marked.copy(5, 6, 10, 8));
}

TEST_F(CaptureBoxTest, ABoxPastThePageGivesItsSizeWithWhiteBeyond)
{
    auto* captureToClipboardButton = control<QPushButton>(windows().captureBox, "captureToClipboardButton");
    ASSERT_NE(captureToClipboardButton, nullptr);
    const QImage marked = markedPage(20, 10);
    windows().pageArea->pageView()->setBitmap(marked);
    windows().pageArea->refitPage();
    // Only columns 15 to 19 and rows 5 to 9 of the box are on the 20 by 10 page, which leaves a 5
    // by 5 piece in the capture's top left corner.
    placeBox(15, 5, 10, 12);
    captureToClipboardButton->click();
    const QImage captured = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(captured.size(), QSize(10, 12));
    EXPECT_EQ(captured.copy(0, 0, 5, 5), marked.copy(15, 5, 5, 5));
    QImage white(10, 12, QImage::Format_RGB32);
    white.fill(Qt::white);
    // The right half and the rows from 5 down together cover everything outside that piece; they
    // overlap at the bottom right.
    EXPECT_EQ(captured.copy(5, 0, 5, 12), white.copy(5, 0, 5, 12));
    EXPECT_EQ(captured.copy(0, 5, 10, 7), white.copy(0, 5, 10, 7));
}

TEST_F(CaptureBoxTest, FileNamesCountOnlySavedFramesAndFollowTheFrameEdit)
{
    auto* frameNumberEdit = control<QLineEdit>(windows().captureBox, "frameNumberEdit");
    auto* captureToDiskButton = control<QPushButton>(windows().captureBox, "captureToDiskButton");
    for (QObject* c : std::initializer_list<QObject*>{frameNumberEdit, captureToDiskButton})
        ASSERT_NE(c, nullptr);
    newPage(50, 50);
    // The steps share one counter. Refusing clip002 uses up no number, so the next capture
    // proposes it again. A typed number replaces the count and is padded to three digits, 7 giving
    // clip007.
    const struct {
        const char* typed; // into frameNumberEdit first, when given
        bool save;
        const char* proposed;
    } steps[] = {
        {nullptr, true, "clip000.bmp"}, {nullptr, true, "clip001.bmp"}, {nullptr, false, "clip002.bmp"},
        {nullptr, true, "clip002.bmp"}, {"100", true, "clip100.bmp"},   {"7", false, "clip007.bmp"},
    };
    for (const auto& s : steps) {
        if (s.typed)
            frameNumberEdit->setText(QString::fromLatin1(s.typed));
        QString proposed;
        answerNextSaveDialog(&proposed, s.save);
        captureToDiskButton->click();
        EXPECT_EQ(QFileInfo(proposed).fileName(), s.proposed);
        // A refused dialog must leave no file behind, so the file's existence has to match the
        // answer given.
        EXPECT_EQ(QFileInfo::exists(folder.file("work/" + QLatin1String(s.proposed))), s.save) << s.proposed;
    }
    // The frame edit is not moved on by a capture.
    EXPECT_EQ(frameNumberEdit->text(), "7");
}

TEST_F(CaptureBoxTest, FrameEditTakesOnlyNumbersWithinItsRange)
{
    auto* frameNumberEdit = control<QLineEdit>(windows().captureBox, "frameNumberEdit");
    auto* nextFileNumberSpin = control<QSpinBox>(windows().captureBox, "nextFileNumberSpin");
    auto* frameNumberUpDown = control<UpDown>(windows().captureBox, "frameNumberUpDown");
    for (QObject* c : std::initializer_list<QObject*>{frameNumberEdit, nextFileNumberSpin, frameNumberUpDown})
        ASSERT_NE(c, nullptr);
    // Text set here is corrected at once and the counter follows. The whole text must be a number,
    // so "4x" gives 0 and not 4; leading zeros go, and 99999 is cut to 10000. The last row leaves
    // 0, from which the up button below counts to 1.
    const struct {
        const char* typed;
        const char* shown;
        int counter;
    } cases[] = {{"abc", "0", 0}, {"12", "12", 12}, {"0042", "42", 42}, {"99999", "10000", 10000}, {"4x", "0", 0}};
    for (const auto& c : cases) {
        frameNumberEdit->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(frameNumberEdit->text(), c.shown) << c.typed;
        EXPECT_EQ(nextFileNumberSpin->value(), c.counter) << c.typed;
    }
    control<QToolButton>(frameNumberUpDown, "up")->click();
    EXPECT_EQ(frameNumberEdit->text(), "1");
    EXPECT_EQ(nextFileNumberSpin->value(), 1);
}

TEST_F(CaptureBoxTest, ZoomTabCornersPlaceTheBox)
{
    auto* leftSpin = control<QSpinBox>(windows().captureBox, "leftSpin");
    auto* topSpin = control<QSpinBox>(windows().captureBox, "topSpin");
    for (QObject* c : std::initializer_list<QObject*>{leftSpin, topSpin})
        ASSERT_NE(c, nullptr);
    // The fixture has opened the box, so it is hidden first to show that the corner button brings
    // it back.
    windows().captureBox->hide();
    partControl<QSpinBox>("zoomTab", "centreXSpin")->setValue(12);
    partControl<QSpinBox>("zoomTab", "centreYSpin")->setValue(7);
    partControl<QToolButton>("zoomTab", "topLeftButton")->click();
    EXPECT_TRUE(windows().captureBox->isVisible());
    EXPECT_EQ(leftSpin->value(), 12);
    EXPECT_EQ(topSpin->value(), 7);
    partControl<QSpinBox>("zoomTab", "centreXSpin")->setValue(41);
    partControl<QSpinBox>("zoomTab", "centreYSpin")->setValue(26);
    partControl<QToolButton>("zoomTab", "bottomRightButton")->click();
    // Both corners belong to the area: columns 12 to 41 and rows 7 to 26 make it 30 by 20. The
    // second button keeps the top left corner and changes the size.
    EXPECT_EQ(capturebox::innerArea(shownBox()), QRect(QPoint(12, 7), QPoint(41, 26)));
}
