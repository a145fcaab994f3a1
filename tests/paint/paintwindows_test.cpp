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

#include "paint/colortint1.h"
#include "paint/gradform1.h"
#include "paint/options1.h"
#include "paint/selectionslider.h"
#include "paint/station1.h"
#include "platform/imagecontrol.h"
#include "platform/spinbutton.h"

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
    options1->Panel4->show();
    options1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options1));
    auto* lighten = options1->findChild<QRadioButton*>(QStringLiteral("RadioItem2"));
    auto* outline = options1->findChild<QRadioButton*>(QStringLiteral("RadioItem0"));
    auto* darken = options1->findChild<QRadioButton*>(QStringLiteral("RadioItem3"));
    // A radio item takes clicks on its mark and its words, so it is clicked on its mark.
    const auto choose = [](QRadioButton* item) { userclicks::click(item, QPoint(8, item->height() / 2)); };
    choose(lighten);
    ASSERT_TRUE(options1->Panel5->isVisible());
    const int withSteps = options1->height();
    const QPoint itemAt = outline->mapToGlobal(QPoint(0, 0));

    choose(outline);
    EXPECT_FALSE(options1->Panel5->isVisible());
    EXPECT_LT(options1->height(), withSteps);
    EXPECT_EQ(options1->height(), options1->sizeHint().height());
    EXPECT_EQ(outline->mapToGlobal(QPoint(0, 0)), itemAt);

    choose(darken);
    EXPECT_TRUE(options1->Panel5->isVisible());
    EXPECT_EQ(options1->height(), withSteps);
    EXPECT_EQ(outline->mapToGlobal(QPoint(0, 0)), itemAt);
    options1->hide();
}

TEST_F(PaintTest, ColourTintTestKeepsTheWindowsSize)
{
    newPage(400, 300, 0x00808080);
    colortint1->Image1->setBitmap(page().copy());
    colortint1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(colortint1));
    const QSize before = colortint1->size();
    userclicks::clickControl(colortint1->BitBtn3); // "Test"
    EXPECT_EQ(colortint1->size(), before);
    colortint1->hide();
}

TEST_F(PaintTest, ExtraClipboardsAndFavouritesLeaveTheirNeighboursUncovered)
{
    userclicks::clickControl(Pbook1->SpeedButton49); // the holders
    ASSERT_TRUE(Pbook1->Panel19->isVisible());
    const QRect holders = inWindow(Pbook1->Panel19);
    for (QWidget* neighbour : {static_cast<QWidget*>(Pbook1->undoptb1), static_cast<QWidget*>(Pbook1->redoptb1),
                               static_cast<QWidget*>(Pbook1->paneltools)})
        EXPECT_FALSE(holders.intersects(inWindow(neighbour))) << neighbour->objectName().toStdString();
    EXPECT_EQ(userclicks::hitAt(Pbook1->undoptb1, Pbook1->undoptb1->rect().center()).widget, Pbook1->undoptb1);
    userclicks::clickControl(Pbook1->Button2); // "Done"

    userclicks::clickControl(Pbook1->SpeedButton61); // "Auxillary favorite colors"
    ASSERT_TRUE(Pbook1->Panel6->isVisible());
    const QRect favourites = inWindow(Pbook1->Panel6);
    for (QWidget* neighbour : {static_cast<QWidget*>(Pbook1->spinpen), static_cast<QWidget*>(Pbook1->SpeedButton11),
                               static_cast<QWidget*>(Pbook1->SpeedButton12)})
        EXPECT_FALSE(favourites.intersects(inWindow(neighbour))) << neighbour->objectName().toStdString();
    EXPECT_TRUE(
        isOrIsInside(userclicks::hitAt(Pbook1->spinpen, Pbook1->spinpen->rect().center()).widget, Pbook1->spinpen));
}

// The slider draws the markers' span as a bar in the highlight colour, from
// "L" to "R", and the bar follows a marker moved on the picture.
TEST_F(PaintTest, GradientSliderShowsTheMarkersSpan)
{
    userclicks::clickControl(Pbook1->imgrad); // the gradient colour manager
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gradform1));
    SelectionSlider* slider = gradform1->TrackBar2;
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
    userclicks::click(gradform1->Image1, QPoint(250, 12), Qt::RightButton);
    EXPECT_EQ(slider->selectionEnd(), 250);
    EXPECT_FALSE(barAt(300));
    gradform1->hide();
}

TEST_F(PaintTest, PastePanelSpinButtonsCarryCaptions)
{
    QApplication::clipboard()->setImage(QImage(20, 20, QImage::Format_RGB32));
    userclicks::clickControl(Pbook1->butpaste);
    ASSERT_TRUE(Pbook1->ppanel->isVisible());
    const QList<QLabel*> labels = Pbook1->ppanel->findChildren<QLabel*>();
    for (platform::SpinButton* spin :
         {Pbook1->pastezoomedit1, Pbook1->pwedit1, Pbook1->phedit1, Pbook1->LRedit1, Pbook1->UDedit1}) {
        const auto captioned = std::find_if(labels.begin(), labels.end(), [spin](QLabel* label) {
            return label->buddy() == spin && label->isVisible() && !label->text().isEmpty();
        });
        ASSERT_NE(captioned, labels.end()) << spin->objectName().toStdString();
        EXPECT_FALSE(inWindow(*captioned).intersects(inWindow(spin))) << spin->objectName().toStdString();
    }
}

TEST_F(PaintTest, FaderButtonsShareOneStyle)
{
    station1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(station1));
    // The colour dialog is a window of its own.
    for (QPushButton* button : station1->findChildren<QPushButton*>())
        EXPECT_NE(button->window(), station1) << button->objectName().toStdString();
    for (QToolButton* button : station1->findChildren<QToolButton*>()) {
        if (button->window() != station1)
            continue;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
    }
    station1->hide();
}
