// The paint-tool state's own rules, apart from any window.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model/painttools.h"
#include "platform/raster/bitmap.h"

using platform::TColor;

TEST(PaintTools, StartsWithBlackOnWhiteAThinPenAndNoTool)
{
    const PaintTools tools;
    EXPECT_EQ(tools.tool(), 0);
    EXPECT_EQ(tools.foreColour(), platform::colors::black);
    EXPECT_EQ(tools.backColour(), platform::colors::white);
    EXPECT_EQ(tools.penWidth(), 1);
    EXPECT_EQ(tools.brushStyle(), 0);
    EXPECT_FALSE(tools.fillsWithPattern());
    EXPECT_FALSE(tools.fancySpray());
    EXPECT_FALSE(tools.clipFloating());
    EXPECT_EQ(tools.hoverColour(), platform::colors::white);
    EXPECT_TRUE(tools.gradientColours().isEmpty());
}

TEST(PaintTools, PenWidthIsKeptWithinNinetyAndTellsOnlyOfARealChange)
{
    // Widths are clamped to 0 through 90 before being compared with the current one. From 90,
    // setting 95 clamps to 90 again and stays silent, while from 1 the same call stores 90 and
    // signals once.
    const struct {
        int from, set, kept;
    } cases[] = {
        {1, 12, 12}, {1, 90, 90}, {1, 95, 90}, {1, 1000, 90}, {5, 0, 0}, {5, -3, 0}, {90, 95, 90}, {7, 7, 7},
    };
    for (const auto& c : cases) {
        PaintTools tools;
        // The starting width is set before the spy exists, so its own signal is not counted.
        tools.setPenWidth(c.from);
        QSignalSpy changed(&tools, &PaintTools::penWidthChanged);
        tools.setPenWidth(c.set);
        EXPECT_EQ(tools.penWidth(), c.kept) << c.from << " -> " << c.set;
        if (c.kept == c.from) {
            EXPECT_EQ(changed.count(), 0) << c.from << " -> " << c.set;
        } else {
            // This must be an ASSERT, since at(0) below would read past the end of an empty spy.
            ASSERT_EQ(changed.count(), 1) << c.from << " -> " << c.set;
            EXPECT_EQ(changed.at(0).at(0).toInt(), c.kept);
        }
    }
}

TEST(PaintTools, ASystemColourStaysNamedUntilItIsDrawn)
{
    PaintTools tools;
    // The setters have to store the value as given. Resolving it to plain RGB on the way in would
    // lose the mark that isSystemColor looks for.
    const TColor info = platform::systemColor(platform::SystemColor::InfoBackground);
    tools.setForeColour(info);
    tools.setBackColour(platform::systemColor(platform::SystemColor::ButtonFace));
    EXPECT_EQ(tools.foreColour(), info);
    EXPECT_TRUE(platform::isSystemColor(tools.backColour()));
}

TEST(PaintTools, EachColourChangeIsToldOnceAndAnUnchangedColourNotAtAll)
{
    PaintTools tools;
    QSignalSpy changed(&tools, &PaintTools::coloursChanged);
    tools.setForeColour(0x0000FF);
    tools.setBackColour(0x00FF00);
    // This pair is already current, so neither this call nor the next one signals. The three
    // signals come from the first two setters and the last setColours, which changes both colours
    // but tells of it once.
    tools.setColours(0x0000FF, 0x00FF00);
    tools.setForeColour(0x0000FF);
    tools.setColours(0x112233, 0x445566);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(tools.foreColour(), 0x112233u);
    EXPECT_EQ(tools.backColour(), 0x445566u);
}

TEST(PaintTools, FillsUseEitherTheHatchOrThePatternNeverBoth)
{
    PaintTools tools;
    QSignalSpy changed(&tools, &PaintTools::coloursChanged);
    const QImage pattern = platform::makeBitmap(16, 16);
    tools.setFillPattern(pattern);
    EXPECT_FALSE(tools.fillsWithPattern()) << "a pattern kept is not yet chosen";
    tools.choosePatternFill();
    EXPECT_TRUE(tools.fillsWithPattern());
    EXPECT_EQ(tools.fillPattern(), pattern);
    // The same style again still leaves the pattern for the hatch.
    tools.setBrushStyle(0);
    // setBrushStyle does two separate things: it leaves the pattern fill on every call, but
    // signals only when the style number differs. Returning early on an equal style would leave
    // the pattern chosen here.
    EXPECT_FALSE(tools.fillsWithPattern());
    EXPECT_EQ(changed.count(), 0) << "the colour box shows the style, which did not change";
    tools.setBrushStyle(6);
    EXPECT_EQ(tools.brushStyle(), 6);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tools.fillPattern(), pattern) << "the pattern is kept for the next pattern fill";
}

TEST(PaintTools, EveryRefillOfTheGradientIsTold)
{
    PaintTools tools;
    QSignalSpy changed(&tools, &PaintTools::gradientChanged);
    const QList<TColor> colours = {0x000000, 0x808080, 0xFFFFFF};
    tools.setGradientColours(colours);
    // Unlike the pen width and the colours, an equal list is signalled again, so skipping equal
    // values in this setter would drop the count to 1.
    tools.setGradientColours(colours);
    EXPECT_EQ(tools.gradientColours(), colours);
    EXPECT_EQ(changed.count(), 2);
}
