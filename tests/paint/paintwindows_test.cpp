// How the paint windows and panels lie and look as a user meets them: nothing
// covers the controls beside it, no window jumps or grows under the mouse.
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
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

bool isOrIsInside(const QWidget* widget, const QWidget* container)
{
    return widget == container || container->isAncestorOf(widget);
}

} // namespace

TEST_F(PaintTest, OptionsWindowFollowsItsStepsRowSoNoItemMoves)
{
    polygonOptions->showOptions();
    polygonOptions->show();
    auto* stepsRow = control(polygonOptions, "stepsPanel");
    ASSERT_NE(stepsRow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(polygonOptions));
    auto* lighten = polygonOptions->findChild<QRadioButton*>(QStringLiteral("RadioItem2"));
    auto* outline = polygonOptions->findChild<QRadioButton*>(QStringLiteral("RadioItem0"));
    auto* darken = polygonOptions->findChild<QRadioButton*>(QStringLiteral("RadioItem3"));
    // A radio item takes clicks on its mark and its words, so it is clicked on its mark.
    const auto choose = [](QRadioButton* item) { userclicks::click(item, QPoint(8, item->height() / 2)); };
    choose(lighten);
    ASSERT_TRUE(stepsRow->isVisible());
    const int withSteps = polygonOptions->height();
    const QPoint itemAt = outline->mapToGlobal(QPoint(0, 0));

    choose(outline);
    EXPECT_FALSE(stepsRow->isVisible());
    EXPECT_LT(polygonOptions->height(), withSteps);
    EXPECT_EQ(polygonOptions->height(), polygonOptions->sizeHint().height());
    EXPECT_EQ(outline->mapToGlobal(QPoint(0, 0)), itemAt);

    choose(darken);
    EXPECT_TRUE(stepsRow->isVisible());
    EXPECT_EQ(polygonOptions->height(), withSteps);
    EXPECT_EQ(outline->mapToGlobal(QPoint(0, 0)), itemAt);
    polygonOptions->hide();
}

TEST_F(PaintTest, ColourTintTestKeepsTheWindowsSize)
{
    newPage(400, 300, 0x00808080);
    colorTint->showPreview(page().copy());
    colorTint->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(colorTint));
    const QSize before = colorTint->size();
    auto* test = control(colorTint, "testButton");
    ASSERT_NE(test, nullptr);
    userclicks::clickControl(test); // "Test"
    EXPECT_EQ(colorTint->size(), before);
    colorTint->hide();
}

TEST_F(PaintTest, ExtraClipboardsAndFavouritesLeaveTheirNeighboursUncovered)
{
    userclicks::clickControl(frameControl<QToolButton>("holdersButton")); // the holders
    QWidget* holderPanel = mainWindow->findChild<QWidget*>("clipboardHolders");
    ASSERT_TRUE(holderPanel->isVisible());
    const QRect holders = inWindow(holderPanel);
    for (QWidget* neighbour : {static_cast<QWidget*>(frameControl<QToolButton>("undoButton")), static_cast<QWidget*>(frameControl<QToolButton>("redoButton")),
                               static_cast<QWidget*>(frameControl<QFrame>("innerToolBar"))})
        EXPECT_FALSE(holders.intersects(inWindow(neighbour))) << neighbour->objectName().toStdString();
    EXPECT_EQ(userclicks::hitAt(frameControl<QToolButton>("undoButton"), frameControl<QToolButton>("undoButton")->rect().center()).widget, frameControl<QToolButton>("undoButton"));
    userclicks::clickControl(holderPanel->findChild<QWidget*>("doneButton")); // "Done"

    userclicks::clickControl(mainWindow->findChild<QWidget*>("favouritesButton")); // "Auxillary favorite colors"
    auto* favouritesPanel = mainWindow->findChild<QWidget*>("favouritesPanel");
    ASSERT_TRUE(favouritesPanel->isVisible());
    const QRect favourites = inWindow(favouritesPanel);
    auto* penWidth = mainWindow->findChild<QWidget*>("penWidthSpin");
    for (QWidget* neighbour : {penWidth, mainWindow->findChild<QWidget*>("leftColourButton"),
                               mainWindow->findChild<QWidget*>("rightColourButton")})
        EXPECT_FALSE(favourites.intersects(inWindow(neighbour))) << neighbour->objectName().toStdString();
    EXPECT_TRUE(isOrIsInside(userclicks::hitAt(penWidth, penWidth->rect().center()).widget, penWidth));
}

// The slider draws the markers' span as a bar in the highlight colour, from
// "L" to "R", and the bar follows a marker moved on the picture.
TEST_F(PaintTest, GradientSliderShowsTheMarkersSpan)
{
    userclicks::clickControl(mainWindow->findChild<QWidget*>("gradientStrip")); // the gradient colour manager
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gradientStretch));
    auto* slider = control<SelectionSlider>(gradientStretch, "stretchLengthSlider");
    auto* stretch = control(gradientStretch, "stretchPicture");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(stretch, nullptr);
    EXPECT_EQ(slider->selectionStart(), 72);
    EXPECT_EQ(slider->selectionEnd(), 456);

    const QColor highlight = slider->palette().color(QPalette::Highlight);
    auto barAt = [slider, &highlight](int value) {
        const QImage shown = slider->grab().toImage();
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
    EXPECT_EQ(slider->selectionEnd(), 250);
    EXPECT_FALSE(barAt(300));
    gradientStretch->hide();
}

TEST_F(PaintTest, PastePanelSpinButtonsCarryCaptions)
{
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
        ASSERT_NE(captioned, labels.end()) << spin->objectName().toStdString();
        EXPECT_FALSE(inWindow(*captioned).intersects(inWindow(spin))) << spin->objectName().toStdString();
    }
}

TEST_F(PaintTest, FaderButtonsShareOneStyle)
{
    imageFader->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(imageFader));
    // The colour dialog is a window of its own.
    for (QPushButton* button : imageFader->findChildren<QPushButton*>())
        EXPECT_NE(button->window(), imageFader) << button->objectName().toStdString();
    for (QToolButton* button : imageFader->findChildren<QToolButton*>()) {
        if (button->window() != imageFader)
            continue;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
    }
    imageFader->hide();
}
