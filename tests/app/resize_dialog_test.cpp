/*
 * Checks the arithmetic behind the resize window and the window itself, filled from either the
 * page or the image browser's picture. Changes to the width and height boxes are followed through
 * to the number fields and the reference labels. The windows start with settleTimer running, and
 * while it runs it can replace the sizes, so most window tests wait for it to stop before they set
 * anything up. The last test does the opposite and opens the window while the timer is still
 * active.
 */
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "testwindows.h"
#include "app/main_window.h"
#include "app/resizearithmetic.h"
#include "app/resize_dialog.h"
#include "app/updown.h"
#include "appfixture.h"
#include "modalanswers.h"
#include "browser/image_browser.h"
#include "paint/page_area.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/raster/bitmap.h"
#include "windowcontrol.h"

namespace {

// Sends real key presses instead of setText(), so the box handles the text one character at a time
// and emits the signals of a user's edit. The old text is deleted first, which makes the result
// independent of what was there.
void type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void waitForStartUpTicks()
{
    // Gives up after three seconds. A failing ASSERT here returns from this helper only; the
    // calling test records the failure and goes on.
    ASSERT_TRUE(testenv::waitUntil([] { return !control<QTimer>(windows().resizeDialog, "settleTimer")->isActive(); }, 3000));
}

} // namespace

TEST(ResizeArithmetic, DoublesHalvesAndKeepsTheAspect)
{
    using namespace resizearithmetic;
    // Halving drops the remainder, so 101 gives 50 and 1 gives 0.
    EXPECT_EQ(halved(101), 50);
    EXPECT_EQ(halved(51), 25);
    EXPECT_EQ(halved(1), 0);
    EXPECT_EQ(halved(0), 0);
    EXPECT_EQ(doubled(101), 202);
    EXPECT_EQ(doubled(0), 0);

    const struct {
        // side is used twice: as the width that height is computed from, and as the height that
        // width is computed from. The columns height and width hold the two results.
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
        // The height is side x refHeight / refWidth, so 320 x 480 / 640 = 240. The width uses the
        // reference the other way up. An empty divisor counts as 1, which gives 320 x 480 = 153600
        // and 320 x 640 = 204800.
        EXPECT_EQ(heightFromWidth(c.side, c.refWidth, c.refHeight), c.height);
        EXPECT_EQ(widthFromHeight(c.side, c.refWidth, c.refHeight), c.width);
    }
}

TEST_F(AppTest, ResizeFormTypingButtonsAndAdjustOnThePageSize)
{
    auto* halvingChoice = control<platform::RadioGroup>(windows().resizeDialog, "halvingChoice");
    ASSERT_NE(halvingChoice, nullptr);
    auto* fromPageCheck = control<QCheckBox>(windows().resizeDialog, "fromPageCheck");
    ASSERT_NE(fromPageCheck, nullptr);
    auto* widthEdit = control<QLineEdit>(windows().resizeDialog, "widthEdit");
    ASSERT_NE(widthEdit, nullptr);
    auto* heightEdit = control<QLineEdit>(windows().resizeDialog, "heightEdit");
    ASSERT_NE(heightEdit, nullptr);
    auto* referenceWidthLabel = control<QLabel>(windows().resizeDialog, "referenceWidthLabel");
    ASSERT_NE(referenceWidthLabel, nullptr);
    auto* referenceHeightLabel = control<QLabel>(windows().resizeDialog, "referenceHeightLabel");
    ASSERT_NE(referenceHeightLabel, nullptr);
    auto* okButton = control<QPushButton>(windows().resizeDialog, "okButton");
    ASSERT_NE(okButton, nullptr);
    auto* widthField = control<QSpinBox>(windows().resizeDialog, "widthField");
    ASSERT_NE(widthField, nullptr);
    auto* halveButton = control<QToolButton>(windows().resizeDialog, "halveButton");
    ASSERT_NE(halveButton, nullptr);
    auto* heightField = control<QSpinBox>(windows().resizeDialog, "heightField");
    ASSERT_NE(heightField, nullptr);
    auto* doubleButton = control<QToolButton>(windows().resizeDialog, "doubleButton");
    ASSERT_NE(doubleButton, nullptr);
    auto* heightFromWidthButton = control<QPushButton>(windows().resizeDialog, "heightFromWidthButton");
    ASSERT_NE(heightFromWidthButton, nullptr);
    auto* widthFromHeightButton = control<QPushButton>(windows().resizeDialog, "widthFromHeightButton");
    ASSERT_NE(widthFromHeightButton, nullptr);
    auto* cancelButton = control<QPushButton>(windows().resizeDialog, "cancelButton");
    ASSERT_NE(cancelButton, nullptr);
    // Must come before the page is set and the window shown, or the start-up timer could still
    // change the sizes checked below.
    waitForStartUpTicks();
    EXPECT_EQ(halvingChoice->itemIndex(), 1);
    ASSERT_TRUE(fromPageCheck->isChecked());
    // Set before show(), because the boxes and the reference labels are filled from the page when
    // the window opens.
    windows().pageArea->pageView()->setBitmap(platform::makeBitmap(640, 480));
    windows().resizeDialog->show();
    EXPECT_EQ(widthEdit->text(), "640");
    EXPECT_EQ(heightEdit->text(), "480");
    EXPECT_EQ(referenceWidthLabel->text(), "640");
    EXPECT_EQ(referenceHeightLabel->text(), "480");
    EXPECT_TRUE(okButton->isEnabled());

    // A letter turns the whole entry into 0, a number above 10000 is cut to 10000, and leading
    // zeros are dropped. The box and the number field have to agree in each case.
    const struct {
        const char* typed;
        const char* shown;
        int field;
    } typing[] = {{"12x", "0", 0}, {"20000", "10000", 10000}, {"0042", "42", 42}};
    for (const auto& t : typing) {
        type(widthEdit, t.typed);
        EXPECT_EQ(widthEdit->text(), t.shown) << t.typed;
        EXPECT_EQ(widthField->value(), t.field) << t.typed;
    }

    type(widthEdit, "101");
    type(heightEdit, "51");
    halveButton->click(); // 1 / 2
    // 101 and 51 are odd, so halving loses a pixel from each. Doubling then works from 50 and 25
    // and gives 100 and 50, not the sizes typed.
    EXPECT_EQ(widthField->value(), 50);
    EXPECT_EQ(heightField->value(), 25);
    EXPECT_EQ(heightEdit->text(), "25");
    doubleButton->click(); // X 2
    EXPECT_EQ(widthEdit->text(), "100");
    EXPECT_EQ(heightEdit->text(), "50");

    type(widthEdit, "320");
    // The proportions come from the 640 x 480 reference and not from the sizes typed before: 320 x
    // 480 / 640 = 240, and below, 120 x 640 / 480 = 160.
    heightFromWidthButton->click(); // height from width
    EXPECT_EQ(heightEdit->text(), "240");
    type(heightEdit, "120");
    widthFromHeightButton->click(); // width from height
    EXPECT_EQ(widthEdit->text(), "160");
    EXPECT_EQ(widthField->value(), 160);

    cancelButton->click();
    EXPECT_FALSE(windows().resizeDialog->isVisible());
    EXPECT_EQ(windows().resizeDialog->result(), QDialog::Rejected);
}

TEST_F(AppTest, ResizeFormForThePictureBufferStaysLockedForFourTicks)
{
    auto* fromPageCheck = control<QCheckBox>(windows().resizeDialog, "fromPageCheck");
    ASSERT_NE(fromPageCheck, nullptr);
    auto* fromPictureCheck = control<QCheckBox>(windows().resizeDialog, "fromPictureCheck");
    ASSERT_NE(fromPictureCheck, nullptr);
    auto* widthEdit = control<QLineEdit>(windows().resizeDialog, "widthEdit");
    ASSERT_NE(widthEdit, nullptr);
    auto* heightEdit = control<QLineEdit>(windows().resizeDialog, "heightEdit");
    ASSERT_NE(heightEdit, nullptr);
    auto* doubleButton = control<QToolButton>(windows().resizeDialog, "doubleButton");
    ASSERT_NE(doubleButton, nullptr);
    auto* halveButton = control<QToolButton>(windows().resizeDialog, "halveButton");
    ASSERT_NE(halveButton, nullptr);
    auto* okButton = control<QPushButton>(windows().resizeDialog, "okButton");
    ASSERT_NE(okButton, nullptr);
    auto* cancelButton = control<QPushButton>(windows().resizeDialog, "cancelButton");
    ASSERT_NE(cancelButton, nullptr);
    auto* widthUpDown = control<UpDown>(windows().resizeDialog, "widthUpDown");
    ASSERT_NE(widthUpDown, nullptr);
    auto* settleTimer = control<QTimer>(windows().resizeDialog, "settleTimer");
    ASSERT_NE(settleTimer, nullptr);
    auto* widthField = control<QSpinBox>(windows().resizeDialog, "widthField");
    ASSERT_NE(widthField, nullptr);
    auto* heightField = control<QSpinBox>(windows().resizeDialog, "heightField");
    ASSERT_NE(heightField, nullptr);
    auto* referenceWidthLabel = control<QLabel>(windows().resizeDialog, "referenceWidthLabel");
    ASSERT_NE(referenceWidthLabel, nullptr);
    auto* referenceHeightLabel = control<QLabel>(windows().resizeDialog, "referenceHeightLabel");
    ASSERT_NE(referenceHeightLabel, nullptr);
    // With the start-up run finished, the lock and the timer seen below belong to the show() of
    // this test.
    waitForStartUpTicks();
    // This bitmap is the picture buffer the window reads its size from once fromPictureCheck is
    // set.
    control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->setBitmap(platform::makeBitmap(123, 45));
    fromPageCheck->setChecked(false);
    fromPictureCheck->setChecked(true);

    // Started before show(), so the elapsed time covers the whole time the window is locked.
    QElapsedTimer clock;
    clock.start();
    windows().resizeDialog->show();
    EXPECT_EQ(widthEdit->text(), "123");
    // The element type is spelled out because the pointers are of different widget classes and no
    // common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{widthEdit, heightEdit,
                                                      doubleButton, halveButton,
                                                      okButton, cancelButton})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(widthUpDown->isEnabled()); // the arrows follow their box
    EXPECT_EQ(windows().resizeDialog->cursor().shape(), Qt::WaitCursor);

    // The buffer settles on another size while the window waits.
    control<platform::ImageControl>(windows().imageBrowser, "pictureBox")->setBitmap(platform::makeBitmap(200, 100));
    // waitUntil has to let the timer tick, and its three seconds are the upper limit. The check
    // below is the lower one: the window must stay locked for at least 1100 milliseconds.
    ASSERT_TRUE(testenv::waitUntil([] { return control<QPushButton>(windows().resizeDialog, "okButton")->isEnabled(); }, 3000));
    EXPECT_GE(clock.elapsed(), 1100);
    EXPECT_FALSE(settleTimer->isActive());
    EXPECT_TRUE(widthEdit->isEnabled());
    EXPECT_TRUE(widthUpDown->isEnabled());
    EXPECT_EQ(windows().resizeDialog->cursor().shape(), Qt::ArrowCursor);
    // The size is read again when the lock ends, so the fields and references show 200 x 100 and
    // not the 123 x 45 found on opening.
    EXPECT_EQ(widthField->value(), 200);
    EXPECT_EQ(heightField->value(), 100);
    EXPECT_EQ(heightEdit->text(), "100");
    EXPECT_EQ(referenceWidthLabel->text(), "200");
    EXPECT_EQ(referenceHeightLabel->text(), "100");

    okButton->click();
    EXPECT_EQ(windows().resizeDialog->result(), QDialog::Accepted);
    EXPECT_FALSE(windows().resizeDialog->isVisible());
}

// Shown for the page while the start-up's own reading of the picture buffer
// still runs, the window keeps the size the user types: nothing reads the
// buffer over it between the typing and OK.
TEST_F(AppTest, ResizeFormShownSoonAfterStartUpKeepsWhatIsTyped)
{
    // Confirms the condition this test depends on. Waiting for the timer here, as the other window
    // tests do, would leave nothing to check.
    ASSERT_TRUE(control<QTimer>(windows().resizeDialog, "settleTimer")->isActive()); // the windows were just made
    // Selects the page as the source before exec() shows the window.
    windows().resizeDialog->startFrom(ResizeDialog::StartingSize::Page);
    // Starts as true, so the check at the end fails if the callback does not run.
    bool settlingWhileAsked = true;
    // Registered before exec(), which blocks until the window closes; the typing and the click on
    // OK happen inside that call.
    testenv::whenWindowWaits(windows().resizeDialog, [&settlingWhileAsked] {
        // Read before typing: the timer must already have stopped, or a later tick could replace
        // the 60 x 50 entered next.
        settlingWhileAsked = control<QTimer>(windows().resizeDialog, "settleTimer")->isActive();
        type(control<QLineEdit>(windows().resizeDialog, "widthEdit"), QStringLiteral("60"));
        type(control<QLineEdit>(windows().resizeDialog, "heightEdit"), QStringLiteral("50"));
        control<QPushButton>(windows().resizeDialog, "okButton")->click();
    });
    ASSERT_EQ(windows().resizeDialog->exec(), QDialog::Accepted);
    EXPECT_FALSE(settlingWhileAsked);
    // Shows that the typed size came through to the result and was not overwritten by the page's
    // or the picture's.
    EXPECT_EQ(windows().resizeDialog->chosenSize(), QSize(60, 50));
}
