/*
 * Checks the plain and the rotated label from two sides: what their properties and signals report,
 * and what they really draw. The drawing tests grab the label into an image and look for pixels
 * near a pure colour, so text, shades and background get colours that cannot be taken for each
 * other. Positions are compared through the bounds of each colour's ink, and the reading direction
 * through the amount of ink in each half. The last test sends mouse events and counts the signals
 * that come out.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "controls/label3d.h"
#include "controls/labelrotate.h"
#include "controls/labelstyle.h"
#include "ink.h"

// Valid angles are 0 to 359. Outside them the value is neither wrapped nor held at the nearest
// end: 1000 gives 0, not 280, and -1 gives 0, not 359.
TEST(LabelStyle, AngleOutsideACircleBecomesZero)
{
    for (const auto& [set, expected] : {std::pair{360, 0}, {-1, 0}, {359, 359}, {90, 90}, {1000, 0}}) {
        TLabelStyle style;
        // Starting from 45 shows that a bad angle is stored as 0; a setter that merely ignored it
        // would leave 45.
        style.setAngle(45);
        style.setAngle(set);
        EXPECT_EQ(style.Angle(), expected) << set;
    }
}

TEST(LabelStyle, ReportsOnlyChangesTheLookShows)
{
    const auto none = [](TLabelStyle&) {};
    const auto redLeftTop = [](TLabelStyle& s) { s.setAShadeLeftTop(Qt::red); };
    // The colour has to come before the flag, since a left-top shade set while the flag is on is
    // ignored.
    const auto redPutAside = [](TLabelStyle& s) {
        s.setAShadeLeftTop(Qt::red);
        s.setAShadeLTSet(true);
    };
    // A change counts only if the current look uses it: offsets for the shadowed look, the
    // left-top shade for the raised and sunken ones. With the flag on the shade reads as white, so
    // putting red aside is a visible change, while putting the initial white aside is not.
    struct Case {
        const char* name;
        T3DEffectShort look;
        std::function<void(TLabelStyle&)> setup;
        std::function<void(TLabelStyle&)> change;
        bool reported;
    } cases[] = {
        {"angle", A3dNormal, none, [](TLabelStyle& s) { s.setAngle(30); }, true},
        {"same angle", A3dNormal, none, [](TLabelStyle& s) { s.setAngle(0); }, false},
        {"offset while shadowed", A3dShadowed, none, [](TLabelStyle& s) { s.setAHShadeOffSet(2); }, true},
        {"offset while raised", A3dRaised, none, [](TLabelStyle& s) { s.setAVShadeOffSet(2); }, false},
        {"red put aside, raised", A3dRaised, redLeftTop, [](TLabelStyle& s) { s.setAShadeLTSet(true); }, true},
        {"white put aside, raised", A3dRaised, none, [](TLabelStyle& s) { s.setAShadeLTSet(true); }, false},
        {"red put aside, shadowed", A3dShadowed, redLeftTop, [](TLabelStyle& s) { s.setAShadeLTSet(true); },
         false},
        {"red back, sunken", A3dResit, redPutAside, [](TLabelStyle& s) { s.setAShadeLTSet(false); }, true},
        {"left-top ignored while put aside", A3dRaised, redPutAside,
         [](TLabelStyle& s) { s.setAShadeLeftTop(Qt::blue); }, false},
    };
    for (const Case& c : cases) {
        TLabelStyle style;
        style.setAStyle3D(c.look);
        c.setup(style);
        // The spy is attached after the look and the setup, so their own signals are not counted.
        QSignalSpy spy(&style, &TLabelStyle::OnChange);
        c.change(style);
        EXPECT_EQ(spy.count(), c.reported ? 1 : 0) << c.name;
    }
}

// The left-top shade flag works alike on the label and on the rotated label's style.
template <typename Shaded>
void checkLeftTopShadeFlag(Shaded& shaded)
{
    // Needs a fresh object with the flag off. Red is put aside, blue is refused while the flag is
    // on, and clearing the flag must bring back red, not white or blue.
    EXPECT_FALSE(shaded.AShadeLTSet());
    shaded.setAShadeLeftTop(Qt::red);
    shaded.setAShadeLTSet(true);
    EXPECT_EQ(shaded.AShadeLeftTop(), QColor(Qt::white));
    shaded.setAShadeLeftTop(Qt::blue);
    EXPECT_EQ(shaded.AShadeLeftTop(), QColor(Qt::white));
    shaded.setAShadeLTSet(true); // again: the red put aside must survive
    shaded.setAShadeLTSet(false);
    EXPECT_EQ(shaded.AShadeLeftTop(), QColor(Qt::red));
    shaded.setAShadeLeftTop(Qt::blue);
    EXPECT_EQ(shaded.AShadeLeftTop(), QColor(Qt::blue));
}

TEST(Label3d, LeftTopShadeFlagPutsTheShadeAside)
{
    // The check is a template, so both classes need only offer the same four methods by name.
    TLabel3d label;
    checkLeftTopShadeFlag(label);
    TLabelStyle style;
    checkLeftTopShadeFlag(style);
}

TEST(Label3d, LooksDrawTheirShades)
{
    struct Case {
        T3DEffect look;
        bool leftTopShown;
        bool rightBottomShown;
    } cases[] = {
        {Normal3d, false, false},
        {Raised3d, true, true},
        {Resit3d, true, true},
        {Shadowed3d, false, true},
    };
    for (const Case& c : cases) {
        TLabel3d label;
        label.resize(200, 60);
        QFont f = label.font();
        // Large bold letters have solid strokes, which leaves enough pixels of the pure colour
        // once the blended edges are left out.
        f.setPixelSize(30);
        f.setBold(true);
        label.setFont(f);
        label.setCaption("HHH");
        label.setAShadeLeftTop(Qt::red);
        label.setAShadeRightBottom(Qt::blue);
        label.setAVShadeOffSet(5);
        label.setAStyle3D(c.look);
        const QImage drawn = label.grab().toImage();
        const QRect red = ink::bounds(drawn, ink::near(Qt::red));
        const QRect blue = ink::bounds(drawn, ink::near(Qt::blue));
        const QRect black = ink::bounds(drawn, ink::near(Qt::black));
        EXPECT_FALSE(black.isEmpty()) << c.look;
        EXPECT_EQ(!red.isEmpty(), c.leftTopShown) << c.look;
        EXPECT_EQ(!blue.isEmpty(), c.rightBottomShown) << c.look;
        if (c.look == Shadowed3d) {
            // The text covers part of its shadow, so the far edges are compared: there the shadow
            // sticks out by the offset, 5 pixels across and 5 down.
            EXPECT_EQ(blue.right() - black.right(), 5);
            EXPECT_EQ(blue.bottom() - black.bottom(), 5);
        }
        // Raised and sunken swap the sides of the two shades: the left-top colour reaches out on
        // the left when raised, the right-bottom colour when sunken.
        if (c.look == Raised3d)
            EXPECT_LT(red.left(), black.left());
        if (c.look == Resit3d)
            EXPECT_LT(blue.left(), black.left());
    }
}

TEST(MyLabelRotate, CaptionTurnsAboutTheCentre)
{
    // Heavy letters first, light dots last: the heavy end shows where the text starts.
    struct Case {
        // Angles turn the text anticlockwise: at 90 it reads upwards, so its start lies at the
        // bottom, and at 270 it reads downwards from the top.
        int angle;
        bool upright; // the ink is taller than wide
        int startSide; // 0: left, 1: bottom, 2: top
    } cases[] = {{0, false, 0}, {90, true, 1}, {270, true, 2}};
    for (const Case& c : cases) {
        TMyLabelRotate label;
        label.resize(240, 240);
        label.setCaption("MMMMMM......");
        label.LabelStyle()->setAngle(c.angle);
        const QImage drawn = label.grab().toImage();
        const auto dark = ink::near(Qt::black);
        const QRect box = ink::bounds(drawn, dark);
        SCOPED_TRACE(c.angle);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_EQ(box.height() > box.width(), c.upright);
        // The label is 240 pixels each way, so a caption turned about the centre has its ink
        // around 120 at each angle.
        EXPECT_NEAR(box.center().x(), 120, 3);
        EXPECT_NEAR(box.center().y(), 120, 3);
        // Opposite halves have the same size, so their ink counts can be compared directly.
        const QRect top(box.left(), box.top(), box.width(), box.height() / 2);
        const QRect bottom(box.left(), box.center().y(), box.width(), box.height() / 2);
        const QRect left(box.left(), box.top(), box.width() / 2, box.height());
        const QRect right(box.center().x(), box.top(), box.width() / 2, box.height());
        if (c.startSide == 0)
            EXPECT_GT(ink::count(drawn, left, dark), ink::count(drawn, right, dark));
        if (c.startSide == 1)
            EXPECT_GT(ink::count(drawn, bottom, dark), ink::count(drawn, top, dark));
        if (c.startSide == 2)
            EXPECT_GT(ink::count(drawn, top, dark), ink::count(drawn, bottom, dark));
    }
}

TEST(MyLabelRotate, OpaqueLabelSitsOnItsColourWithoutShades)
{
    TMyLabelRotate label;
    label.resize(200, 200);
    label.setCaption("Fade");
    label.setColor(Qt::green);
    label.LabelStyle()->setAShadeRightBottom(Qt::blue);
    label.LabelStyle()->setAngle(30);

    const auto blue = ink::near(Qt::blue);
    const auto green = ink::near(Qt::green);
    QImage drawn = label.grab().toImage();
    // While transparent, the label draws its blue shade and none of its own green. Both counts
    // must turn round once it is opaque, which shows that the flag made the difference.
    EXPECT_GT(ink::count(drawn, drawn.rect(), blue), 0);
    EXPECT_EQ(ink::count(drawn, drawn.rect(), green), 0);

    label.setMyTransparent(false);
    drawn = label.grab().toImage();
    EXPECT_EQ(ink::count(drawn, drawn.rect(), blue), 0);
    const QRect box = ink::bounds(drawn, green);
    EXPECT_NEAR(box.center().x(), 100, 2);
    EXPECT_NEAR(box.center().y(), 100, 2);
    // The look comes back when the label is transparent again.
    EXPECT_EQ(label.LabelStyle()->AStyle3D(), A3dRaised);
}

TEST(ClickableControl, ClickIsAPressAndReleaseInside)
{
    TLabel3d label;
    label.resize(50, 20);
    QSignalSpy clicks(&label, &ClickableControl::OnClick);
    QSignalSpy downs(&label, &ClickableControl::OnMouseDown);
    QSignalSpy ups(&label, &ClickableControl::OnMouseUp);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(clicks.count(), 1);
    // Asserted rather than expected, because the next lines read the first recorded signal.
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(downs.at(0).at(2).toPoint(), QPoint(10, 5));
    EXPECT_EQ(ups.count(), 1);

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 5));
    // The label is 50 pixels wide, so x = 80 lies outside: the release is reported, but it makes
    // no click.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(80, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 5));
    EXPECT_EQ(clicks.count(), 1);
    // One release each from the left click, the release outside and the right click; only the
    // first of them was a click.
    EXPECT_EQ(ups.count(), 3);
}
