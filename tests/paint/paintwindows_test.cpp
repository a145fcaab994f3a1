// How the paint windows and panels lie and look as a user meets them: nothing
// covers the controls beside it, no window jumps or grows under the mouse.
#include "testwindows.h"
#include "paintfixture.h"
#include "userclicks.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "../app/partcontrol.h"
#include "paint/color_tint_window.h"
#include "paint/gradient_stretch_window.h"
#include "paint/polygon_options_window.h"
#include "paint/selectionslider.h"
#include "paint/image_fader.h"
#include "platform/imagecontrol.h"
#include "platform/spinbutton.h"
#include "../app/framecontrol.h"
#include "windowcontrol.h"

namespace {

// A widget's rectangle in the coordinates of its window.
QRect inWindow(const QWidget* widget)
{
    // mapTo() carries the widget's corner up through its parents, so two of these rectangles can
    // be compared only when both widgets share one window.
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// isAncestorOf() is false for the widget itself, hence the separate comparison.
bool isOrIsInside(const QWidget* widget, const QWidget* container)
{
    return widget == container || container->isAncestorOf(widget);
}

} // namespace

// Positions are taken in screen coordinates, so a window that shifts is caught just as an item
// that shifts inside it. The height is measured with the steps row shown, then hidden, then shown
// again.
TEST_F(PaintTest, OptionsWindowFollowsItsStepsRowSoNoItemMoves)
{
    windows().polygonOptions->showOptions();
    windows().polygonOptions->show();
    auto* stepsRow = control(windows().polygonOptions, "stepsPanel");
    ASSERT_NE(stepsRow, nullptr);
    // Heights and positions are read below, so the window must be on the screen and laid out
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().polygonOptions));
    auto* lighten = windows().polygonOptions->findChild<QRadioButton*>(QStringLiteral("RadioItem2"));
    auto* outline = windows().polygonOptions->findChild<QRadioButton*>(QStringLiteral("RadioItem0"));
    auto* darken = windows().polygonOptions->findChild<QRadioButton*>(QStringLiteral("RadioItem3"));
    // A radio item takes clicks on its mark and its words, so it is clicked on its mark.
    const auto choose = [](QRadioButton* item) { userclicks::click(item, QPoint(8, item->height() / 2)); };
    // Starting from an item that shows the steps row gives a known state, whichever item was
    // chosen before.
    choose(lighten);
    ASSERT_TRUE(stepsRow->isVisible());
    const int withSteps = windows().polygonOptions->height();
    const QPoint itemAt = outline->mapToGlobal(QPoint(0, 0));

    choose(outline);
    EXPECT_FALSE(stepsRow->isVisible());
    // Being shorter is not enough: the height must also equal the size hint, so the hidden row
    // leaves no empty strip behind.
    EXPECT_LT(windows().polygonOptions->height(), withSteps);
    EXPECT_EQ(windows().polygonOptions->height(), windows().polygonOptions->sizeHint().height());
    EXPECT_EQ(outline->mapToGlobal(QPoint(0, 0)), itemAt);

    choose(darken);
    EXPECT_TRUE(stepsRow->isVisible());
    // Exactly the first height again: a window that gained a pixel with each change would fail
    // here.
    EXPECT_EQ(windows().polygonOptions->height(), withSteps);
    EXPECT_EQ(outline->mapToGlobal(QPoint(0, 0)), itemAt);
    windows().polygonOptions->hide();
}

TEST_F(PaintTest, ColourTintTestKeepsTheWindowsSize)
{
    newPage(400, 300, 0x00808080);
    // The preview gets a deep copy of the page, so work on it cannot reach the page's own pixels.
    windows().colorTint->showPreview(page().copy());
    windows().colorTint->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().colorTint));
    // Taken after the window is exposed, so the sizing done by the first show is not mistaken for
    // growth caused by the button.
    const QSize before = windows().colorTint->size();
    auto* test = control(windows().colorTint, "testButton");
    ASSERT_NE(test, nullptr);
    userclicks::clickControl(test); // "Test"
    EXPECT_EQ(windows().colorTint->size(), before);
    windows().colorTint->hide();
}

// Each panel is opened in turn and checked twice: its rectangle must not meet those of its
// neighbours, and a hit test must still find a neighbour on top at its own centre.
TEST_F(PaintTest, ExtraClipboardsAndFavouritesLeaveTheirNeighboursUncovered)
{
    userclicks::clickControl(frameControl<QToolButton>("holdersButton")); // the holders
    QWidget* holderPanel = windows().mainWindow->findChild<QWidget*>("clipboardHolders");
    ASSERT_TRUE(holderPanel->isVisible());
    const QRect holders = inWindow(holderPanel);
    // The casts give the list one element type, as a braced list of different pointer types cannot
    // be deduced in a range for.
    for (QWidget* neighbour : {static_cast<QWidget*>(frameControl<QToolButton>("undoButton")), static_cast<QWidget*>(frameControl<QToolButton>("redoButton")),
                               static_cast<QWidget*>(frameControl<QFrame>("innerToolBar"))})
        EXPECT_FALSE(holders.intersects(inWindow(neighbour))) << neighbour->objectName().toStdString();
    // The rectangles compare the panel with its neighbours alone; the hit test would also notice
    // some other widget lying over the button.
    EXPECT_EQ(userclicks::hitAt(frameControl<QToolButton>("undoButton"), frameControl<QToolButton>("undoButton")->rect().center()).widget, frameControl<QToolButton>("undoButton"));
    // The holders are closed before the favourites open, so the second half looks at one panel by
    // itself.
    userclicks::clickControl(holderPanel->findChild<QWidget*>("doneButton")); // "Done"

    userclicks::clickControl(windows().mainWindow->findChild<QWidget*>("favouritesButton")); // "Auxillary favorite colors"
    auto* favouritesPanel = windows().mainWindow->findChild<QWidget*>("favouritesPanel");
    ASSERT_TRUE(favouritesPanel->isVisible());
    const QRect favourites = inWindow(favouritesPanel);
    auto* penWidth = windows().mainWindow->findChild<QWidget*>("penWidthSpin");
    for (QWidget* neighbour : {penWidth, windows().mainWindow->findChild<QWidget*>("leftColourButton"),
                               windows().mainWindow->findChild<QWidget*>("rightColourButton")})
        EXPECT_FALSE(favourites.intersects(inWindow(neighbour))) << neighbour->objectName().toStdString();
    // A spin box is built of child widgets, and its centre may belong to its edit field, so a hit
    // on a descendant counts too.
    EXPECT_TRUE(isOrIsInside(userclicks::hitAt(penWidth, penWidth->rect().center()).widget, penWidth));
}

// The slider draws the markers' span as a bar in the highlight colour, from
// "L" to "R", and the bar follows a marker moved on the picture.
TEST_F(PaintTest, GradientSliderShowsTheMarkersSpan)
{
    userclicks::clickControl(windows().mainWindow->findChild<QWidget*>("gradientStrip")); // the gradient colour manager
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().gradientStretch));
    auto* slider = control<SelectionSlider>(windows().gradientStretch, "stretchLengthSlider");
    auto* stretch = control(windows().gradientStretch, "stretchPicture");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(stretch, nullptr);
    // These starting markers are what the probes below rest on: 300 lies between 72 and 456, 500
    // lies beyond both.
    EXPECT_EQ(slider->selectionStart(), 72);
    EXPECT_EQ(slider->selectionEnd(), 456);

    const QColor highlight = slider->palette().color(QPalette::Highlight);
    // Looks for the highlight colour anywhere in the pixel column of a value, so the bar's height
    // and vertical place do not matter. The slider is grabbed anew at each call and therefore
    // shows the current markers.
    auto barAt = [slider, &highlight](int value) {
        const QImage shown = slider->grab().toImage();
        // On a scaled display the grabbed image has more pixels than the widget has units: at a
        // ratio of 2, a slider 400 wide gives an image 800 wide, and x 150 becomes 300.
        const int x = slider->xOf(value) * shown.width() / slider->width();
        for (int y = 0; y < shown.height(); ++y)
            if (QColor(shown.pixel(x, y)) == highlight)
                return true;
        return false;
    };
    EXPECT_TRUE(barAt(300));
    EXPECT_FALSE(barAt(500));

    // A right click on the picture moves "R" and the bar's end with it.
    userclicks::click(stretch, QPoint(250, 12), Qt::RightButton);
    // The end marker takes the x of the click, 250, so value 300, inside the bar a moment ago, now
    // lies outside it.
    EXPECT_EQ(slider->selectionEnd(), 250);
    EXPECT_FALSE(barAt(300));
    windows().gradientStretch->hide();
}

// A caption counts when it is a visible label with text whose buddy is the spin button, so the
// link is checked and not just some text nearby.
TEST_F(PaintTest, PastePanelSpinButtonsCarryCaptions)
{
    // The picture is put on the clipboard before the paste button is clicked, so there is
    // something to paste when the panel is asked for.
    QApplication::clipboard()->setImage(QImage(20, 20, QImage::Format_RGB32));
    userclicks::clickControl(frameControl<QToolButton>("pasteButton"));
    ASSERT_TRUE(partControl<QFrame>("pastePanel", "clipMovePage")->isVisible());
    const QList<QLabel*> labels = partControl<QFrame>("pastePanel", "clipMovePage")->findChildren<QLabel*>();
    for (const char* name : {"clipSizeSpin", "clipWidthSpin", "clipHeightSpin", "clipLeftRightSpin", "clipUpDownSpin"}) {
        auto* spin = partControl<platform::SpinButton>("pastePanel", name);
        ASSERT_NE(spin, nullptr) << name;
        const auto captioned = std::find_if(labels.begin(), labels.end(), [spin](QLabel* label) {
            return label->buddy() == spin && label->isVisible() && !label->text().isEmpty();
        });
        // This has to stop the test, since the next line dereferences the iterator and end()
        // points at no label.
        ASSERT_NE(captioned, labels.end()) << spin->objectName().toStdString();
        EXPECT_FALSE(inWindow(*captioned).intersects(inWindow(spin))) << spin->objectName().toStdString();
    }
}

// findChildren() also descends into dialogs owned by the fader, so window() decides which buttons
// really lie in it. No push button may, and the tool buttons that do must show an icon with text
// beside it.
TEST_F(PaintTest, FaderButtonsShareOneStyle)
{
    windows().imageFader->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows().imageFader));
    // The colour dialog is a window of its own.
    for (QPushButton* button : windows().imageFader->findChildren<QPushButton*>())
        EXPECT_NE(button->window(), windows().imageFader) << button->objectName().toStdString();
    for (QToolButton* button : windows().imageFader->findChildren<QToolButton*>()) {
        // Buttons of a child dialog are skipped; the shared style is asked of the fader's own
        // buttons.
        if (button->window() != windows().imageFader)
            continue;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
    }
    windows().imageFader->hide();
}
