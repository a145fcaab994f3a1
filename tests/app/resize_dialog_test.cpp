#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/main_window.h"
#include "app/resizearithmetic.h"
#include "app/resize_dialog.h"
#include "app/updown.h"
#include "appfixture.h"
#include "browser/image_browser.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "windowcontrol.h"

namespace {

void type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void waitForStartUpTicks()
{
    ASSERT_TRUE(testenv::waitUntil([] { return !resizeDialog->settleTimer->isActive(); }, 3000));
}

} // namespace

TEST(ResizeArithmetic, DoublesHalvesAndKeepsTheAspect)
{
    using namespace resizearithmetic;
    EXPECT_EQ(halved(101), 50);
    EXPECT_EQ(halved(51), 25);
    EXPECT_EQ(halved(1), 0);
    EXPECT_EQ(halved(0), 0);
    EXPECT_EQ(doubled(101), 202);
    EXPECT_EQ(doubled(0), 0);

    const struct {
        int side, refWidth, refHeight, height, width;
    } cases[] = {
        {320, 640, 480, 240, 427}, // 320 high from the 480 reference: 426.67 -> 427
        {0, 640, 480, 1, 1},       // an empty side counts as 1
        {320, 0, 480, 153600, 0},  // an empty reference width never divides by zero
        {320, 640, 0, 0, 204800},  // 0.5 rounds to the even 0
        {3, 2, 1, 2, 6},           // 1.5 rounds to the even 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.refWidth << "x" << c.refHeight);
        EXPECT_EQ(heightFromWidth(c.side, c.refWidth, c.refHeight), c.height);
        EXPECT_EQ(widthFromHeight(c.side, c.refWidth, c.refHeight), c.width);
    }
}

TEST_F(AppTest, ResizeFormTypingButtonsAndAdjustOnThePageSize)
{
    waitForStartUpTicks();
    EXPECT_EQ(resizeDialog->halvingChoice->itemIndex(), 1);
    ASSERT_TRUE(resizeDialog->fromPageCheck->isChecked());
    pageArea->pageView()->setBitmap(platform::makeBitmap(640, 480));
    resizeDialog->show();
    EXPECT_EQ(resizeDialog->widthEdit->text(), "640");
    EXPECT_EQ(resizeDialog->heightEdit->text(), "480");
    EXPECT_EQ(resizeDialog->referenceWidthLabel->text(), "640");
    EXPECT_EQ(resizeDialog->referenceHeightLabel->text(), "480");
    EXPECT_TRUE(resizeDialog->okButton->isEnabled());

    const struct {
        const char* typed;
        const char* shown;
        int field;
    } typing[] = {{"12x", "0", 0}, {"20000", "10000", 10000}, {"0042", "42", 42}};
    for (const auto& t : typing) {
        type(resizeDialog->widthEdit, t.typed);
        EXPECT_EQ(resizeDialog->widthEdit->text(), t.shown) << t.typed;
        EXPECT_EQ(resizeDialog->widthField->value(), t.field) << t.typed;
    }

    type(resizeDialog->widthEdit, "101");
    type(resizeDialog->heightEdit, "51");
    resizeDialog->halveButton->click(); // 1 / 2
    EXPECT_EQ(resizeDialog->widthField->value(), 50);
    EXPECT_EQ(resizeDialog->heightField->value(), 25);
    EXPECT_EQ(resizeDialog->heightEdit->text(), "25");
    resizeDialog->doubleButton->click(); // X 2
    EXPECT_EQ(resizeDialog->widthEdit->text(), "100");
    EXPECT_EQ(resizeDialog->heightEdit->text(), "50");

    type(resizeDialog->widthEdit, "320");
    resizeDialog->heightFromWidthButton->click(); // height from width
    EXPECT_EQ(resizeDialog->heightEdit->text(), "240");
    type(resizeDialog->heightEdit, "120");
    resizeDialog->widthFromHeightButton->click(); // width from height
    EXPECT_EQ(resizeDialog->widthEdit->text(), "160");
    EXPECT_EQ(resizeDialog->widthField->value(), 160);

    resizeDialog->cancelButton->click();
    EXPECT_FALSE(resizeDialog->isVisible());
    EXPECT_EQ(resizeDialog->result(), QDialog::Rejected);
}

TEST_F(AppTest, ResizeFormForThePictureBufferStaysLockedForFourTicks)
{
    waitForStartUpTicks();
    control<platform::ImageControl>(imageBrowser, "pictureBox")->setBitmap(platform::makeBitmap(123, 45));
    resizeDialog->fromPageCheck->setChecked(false);
    resizeDialog->fromPictureCheck->setChecked(true);

    QElapsedTimer clock;
    clock.start();
    resizeDialog->show();
    EXPECT_EQ(resizeDialog->widthEdit->text(), "123");
    for (QWidget* w : std::initializer_list<QWidget*>{resizeDialog->widthEdit, resizeDialog->heightEdit,
                                                      resizeDialog->doubleButton, resizeDialog->halveButton,
                                                      resizeDialog->okButton, resizeDialog->cancelButton})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(resizeDialog->widthUpDown->isEnabled()); // the arrows follow their box
    EXPECT_EQ(resizeDialog->cursor().shape(), Qt::WaitCursor);

    // The buffer settles on another size while the window waits.
    control<platform::ImageControl>(imageBrowser, "pictureBox")->setBitmap(platform::makeBitmap(200, 100));
    ASSERT_TRUE(testenv::waitUntil([] { return resizeDialog->okButton->isEnabled(); }, 3000));
    EXPECT_GE(clock.elapsed(), 1100);
    EXPECT_FALSE(resizeDialog->settleTimer->isActive());
    EXPECT_TRUE(resizeDialog->widthEdit->isEnabled());
    EXPECT_TRUE(resizeDialog->widthUpDown->isEnabled());
    EXPECT_EQ(resizeDialog->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(resizeDialog->widthField->value(), 200);
    EXPECT_EQ(resizeDialog->heightField->value(), 100);
    EXPECT_EQ(resizeDialog->heightEdit->text(), "100");
    EXPECT_EQ(resizeDialog->referenceWidthLabel->text(), "200");
    EXPECT_EQ(resizeDialog->referenceHeightLabel->text(), "100");

    resizeDialog->okButton->click();
    EXPECT_EQ(resizeDialog->result(), QDialog::Accepted);
    EXPECT_FALSE(resizeDialog->isVisible());
}
