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
    ASSERT_TRUE(testenv::waitUntil([] { return !control<QTimer>(resizeDialog, "settleTimer")->isActive(); }, 3000));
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
    EXPECT_EQ(control<platform::RadioGroup>(resizeDialog, "halvingChoice")->itemIndex(), 1);
    ASSERT_TRUE(control<QCheckBox>(resizeDialog, "fromPageCheck")->isChecked());
    pageArea->pageView()->setBitmap(platform::makeBitmap(640, 480));
    resizeDialog->show();
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "widthEdit")->text(), "640");
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "heightEdit")->text(), "480");
    EXPECT_EQ(control<QLabel>(resizeDialog, "referenceWidthLabel")->text(), "640");
    EXPECT_EQ(control<QLabel>(resizeDialog, "referenceHeightLabel")->text(), "480");
    EXPECT_TRUE(control<QPushButton>(resizeDialog, "okButton")->isEnabled());

    const struct {
        const char* typed;
        const char* shown;
        int field;
    } typing[] = {{"12x", "0", 0}, {"20000", "10000", 10000}, {"0042", "42", 42}};
    for (const auto& t : typing) {
        type(control<QLineEdit>(resizeDialog, "widthEdit"), t.typed);
        EXPECT_EQ(control<QLineEdit>(resizeDialog, "widthEdit")->text(), t.shown) << t.typed;
        EXPECT_EQ(control<QSpinBox>(resizeDialog, "widthField")->value(), t.field) << t.typed;
    }

    type(control<QLineEdit>(resizeDialog, "widthEdit"), "101");
    type(control<QLineEdit>(resizeDialog, "heightEdit"), "51");
    control<QToolButton>(resizeDialog, "halveButton")->click(); // 1 / 2
    EXPECT_EQ(control<QSpinBox>(resizeDialog, "widthField")->value(), 50);
    EXPECT_EQ(control<QSpinBox>(resizeDialog, "heightField")->value(), 25);
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "heightEdit")->text(), "25");
    control<QToolButton>(resizeDialog, "doubleButton")->click(); // X 2
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "widthEdit")->text(), "100");
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "heightEdit")->text(), "50");

    type(control<QLineEdit>(resizeDialog, "widthEdit"), "320");
    control<QPushButton>(resizeDialog, "heightFromWidthButton")->click(); // height from width
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "heightEdit")->text(), "240");
    type(control<QLineEdit>(resizeDialog, "heightEdit"), "120");
    control<QPushButton>(resizeDialog, "widthFromHeightButton")->click(); // width from height
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "widthEdit")->text(), "160");
    EXPECT_EQ(control<QSpinBox>(resizeDialog, "widthField")->value(), 160);

    control<QPushButton>(resizeDialog, "cancelButton")->click();
    EXPECT_FALSE(resizeDialog->isVisible());
    EXPECT_EQ(resizeDialog->result(), QDialog::Rejected);
}

TEST_F(AppTest, ResizeFormForThePictureBufferStaysLockedForFourTicks)
{
    waitForStartUpTicks();
    imageBrowser->pictureBox->setBitmap(platform::makeBitmap(123, 45));
    control<QCheckBox>(resizeDialog, "fromPageCheck")->setChecked(false);
    control<QCheckBox>(resizeDialog, "fromPictureCheck")->setChecked(true);

    QElapsedTimer clock;
    clock.start();
    resizeDialog->show();
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "widthEdit")->text(), "123");
    for (QWidget* w : std::initializer_list<QWidget*>{control<QLineEdit>(resizeDialog, "widthEdit"), control<QLineEdit>(resizeDialog, "heightEdit"),
                                                      control<QToolButton>(resizeDialog, "doubleButton"), control<QToolButton>(resizeDialog, "halveButton"),
                                                      control<QPushButton>(resizeDialog, "okButton"), control<QPushButton>(resizeDialog, "cancelButton")})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(control<UpDown>(resizeDialog, "widthUpDown")->isEnabled()); // the arrows follow their box
    EXPECT_EQ(resizeDialog->cursor().shape(), Qt::WaitCursor);

    // The buffer settles on another size while the window waits.
    imageBrowser->pictureBox->setBitmap(platform::makeBitmap(200, 100));
    ASSERT_TRUE(testenv::waitUntil([] { return control<QPushButton>(resizeDialog, "okButton")->isEnabled(); }, 3000));
    EXPECT_GE(clock.elapsed(), 1100);
    EXPECT_FALSE(control<QTimer>(resizeDialog, "settleTimer")->isActive());
    EXPECT_TRUE(control<QLineEdit>(resizeDialog, "widthEdit")->isEnabled());
    EXPECT_TRUE(control<UpDown>(resizeDialog, "widthUpDown")->isEnabled());
    EXPECT_EQ(resizeDialog->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(control<QSpinBox>(resizeDialog, "widthField")->value(), 200);
    EXPECT_EQ(control<QSpinBox>(resizeDialog, "heightField")->value(), 100);
    EXPECT_EQ(control<QLineEdit>(resizeDialog, "heightEdit")->text(), "100");
    EXPECT_EQ(control<QLabel>(resizeDialog, "referenceWidthLabel")->text(), "200");
    EXPECT_EQ(control<QLabel>(resizeDialog, "referenceHeightLabel")->text(), "100");

    control<QPushButton>(resizeDialog, "okButton")->click();
    EXPECT_EQ(resizeDialog->result(), QDialog::Accepted);
    EXPECT_FALSE(resizeDialog->isVisible());
}
