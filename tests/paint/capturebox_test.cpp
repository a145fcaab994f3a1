#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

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
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 5, y * 7, 100 + (x + y) % 50);
    }
    return page;
}

void placeBox(int left, int top, int width, int height)
{
    captureBox->leftSpin->setValue(left);
    captureBox->topSpin->setValue(top);
    captureBox->widthSpin->setValue(width);
    captureBox->heightSpin->setValue(height);
}

// The box on the page, in page pixels.
QRect shownBox()
{
    return pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->geometry().translated(-pageArea->pageView()->pos());
}

class CaptureBoxTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // A folder the user chose: the save dialog starts there.
        QDir(folder.path()).mkpath(QStringLiteral("work"));
        QDir::setCurrent(folder.file(QStringLiteral("work")));
        captureBox->show();
    }
};

} // namespace

TEST_F(CaptureBoxTest, SpinEditsMoveAndSizeTheBoxAroundTheInnerArea)
{
    placeBox(30, 20, 50, 40);
    EXPECT_TRUE(pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
    EXPECT_EQ(shownBox(), QRect(29, 19, 52, 42));

    // Values the box cannot take leave it as it was; the width follows the rest.
    const struct {
        QSpinBox* box;
        int value;
        QRect expected;
    } cases[] = {
        {captureBox->heightSpin, 5, QRect(29, 19, 52, 42)},    {captureBox->heightSpin, 2000, QRect(29, 19, 52, 42)},
        {captureBox->heightSpin, 6, QRect(29, 19, 52, 8)},     {captureBox->heightSpin, 1999, QRect(29, 19, 52, 2001)},
        {captureBox->widthSpin, 0, QRect(29, 19, 52, 2001)},  {captureBox->widthSpin, 2000, QRect(29, 19, 2002, 2001)},
        {captureBox->widthSpin, 1, QRect(29, 19, 3, 2001)},   {captureBox->leftSpin, -1, QRect(-2, 19, 3, 2001)},
        {captureBox->leftSpin, -2, QRect(-2, 19, 3, 2001)}, {captureBox->topSpin, -5, QRect(-2, 19, 3, 2001)},
    };
    for (const auto& c : cases) {
        c.box->setValue(c.value);
        EXPECT_EQ(shownBox(), c.expected) << c.box->objectName().toStdString() << " " << c.value;
    }

    // The spin edits take no typing, and closing the window hides the box.
    EXPECT_TRUE(captureBox->leftSpin->findChild<QLineEdit*>()->isReadOnly());
    captureBox->closeButton->click();
    EXPECT_FALSE(pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
    captureBox->show();
    EXPECT_TRUE(pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
    toolsWindow->prepareForTool(1);
    EXPECT_FALSE(captureBox->isVisible());
    EXPECT_FALSE(pageArea->findChild<QWidget*>(QStringLiteral("captureFrame"))->isVisible());
}

TEST_F(CaptureBoxTest, StepBoxesSetTheStepOfAllFourEdits)
{
    const struct {
        QCheckBox* box;
        int step;
    } clicks[] = {{captureBox->stepBy2Check, 2}, {captureBox->stepBy10Check, 10}, {captureBox->stepBy10Check, 1},
                  {captureBox->stepBy10Check, 10}, {captureBox->stepBy2Check, 1}};
    for (const auto& c : clicks) {
        c.box->click();
        for (QSpinBox* spin :
             {captureBox->leftSpin, captureBox->topSpin, captureBox->widthSpin, captureBox->heightSpin})
            EXPECT_EQ(spin->singleStep(), c.step) << c.box->text().toStdString();
    }
    placeBox(0, 0, 200, 200);
    captureBox->stepBy2Check->click(); // ticked again: by 2
    captureBox->leftSpin->stepUp();
    EXPECT_EQ(captureBox->leftSpin->value(), 2);
}

TEST_F(CaptureBoxTest, BothCapturesTakeExactlyTheFramedArea)
{
    const QImage marked = markedPage(40, 30);
    pageArea->pageView()->setBitmap(marked);
    pageArea->refitPage();
    placeBox(5, 6, 10, 8);

    captureBox->captureToClipboardButton->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), marked.copy(5, 6, 10, 8));

    QString proposed;
    answerNextSaveDialog(&proposed, true);
    captureBox->captureToDiskButton->click();
    const QImage saved = platform::readBmp(folder.file("work/clip000.bmp"));
    EXPECT_EQ(QFileInfo(proposed).fileName(), "clip000.bmp");
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), marked.copy(5, 6, 10, 8));
}

TEST_F(CaptureBoxTest, ABoxPastThePageGivesItsSizeWithWhiteBeyond)
{
    const QImage marked = markedPage(20, 10);
    pageArea->pageView()->setBitmap(marked);
    pageArea->refitPage();
    placeBox(15, 5, 10, 12);
    captureBox->captureToClipboardButton->click();
    const QImage captured = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(captured.size(), QSize(10, 12));
    EXPECT_EQ(captured.copy(0, 0, 5, 5), marked.copy(15, 5, 5, 5));
    QImage white(10, 12, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(captured.copy(5, 0, 5, 12), white.copy(5, 0, 5, 12));
    EXPECT_EQ(captured.copy(0, 5, 10, 7), white.copy(0, 5, 10, 7));
}

TEST_F(CaptureBoxTest, FileNamesCountOnlySavedFramesAndFollowTheFrameEdit)
{
    newPage(50, 50);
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
            captureBox->frameNumberEdit->setText(QString::fromLatin1(s.typed));
        QString proposed;
        answerNextSaveDialog(&proposed, s.save);
        captureBox->captureToDiskButton->click();
        EXPECT_EQ(QFileInfo(proposed).fileName(), s.proposed);
        EXPECT_EQ(QFileInfo::exists(folder.file("work/" + QLatin1String(s.proposed))), s.save) << s.proposed;
    }
    // The frame edit is not moved on by a capture.
    EXPECT_EQ(captureBox->frameNumberEdit->text(), "7");
}

TEST_F(CaptureBoxTest, FrameEditTakesOnlyNumbersWithinItsRange)
{
    const struct {
        const char* typed;
        const char* shown;
        int counter;
    } cases[] = {{"abc", "0", 0}, {"12", "12", 12}, {"0042", "42", 42}, {"99999", "10000", 10000}, {"4x", "0", 0}};
    for (const auto& c : cases) {
        captureBox->frameNumberEdit->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(captureBox->frameNumberEdit->text(), c.shown) << c.typed;
        EXPECT_EQ(captureBox->nextFileNumberSpin->value(), c.counter) << c.typed;
    }
    control<QToolButton>(control<UpDown>(captureBox, "frameNumberUpDown"), "up")->click();
    EXPECT_EQ(captureBox->frameNumberEdit->text(), "1");
    EXPECT_EQ(captureBox->nextFileNumberSpin->value(), 1);
}

TEST_F(CaptureBoxTest, ZoomTabCornersPlaceTheBox)
{
    captureBox->hide();
    partControl<QSpinBox>("zoomTab", "centreXSpin")->setValue(12);
    partControl<QSpinBox>("zoomTab", "centreYSpin")->setValue(7);
    partControl<QToolButton>("zoomTab", "topLeftButton")->click();
    EXPECT_TRUE(captureBox->isVisible());
    EXPECT_EQ(captureBox->leftSpin->value(), 12);
    EXPECT_EQ(captureBox->topSpin->value(), 7);
    partControl<QSpinBox>("zoomTab", "centreXSpin")->setValue(41);
    partControl<QSpinBox>("zoomTab", "centreYSpin")->setValue(26);
    partControl<QToolButton>("zoomTab", "bottomRightButton")->click();
    EXPECT_EQ(capturebox::innerArea(shownBox()), QRect(QPoint(12, 7), QPoint(41, 26)));
}
