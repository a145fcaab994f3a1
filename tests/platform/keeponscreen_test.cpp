#include <gtest/gtest.h>

#include "platform/keeponscreen.h"

namespace {

// Where the window's frame ends up after the move. Until the window manager
// frames a window, Qt takes a move of its frame as a move of its inside; the
// frame then goes around the inside.
QRect landsAt(const QRect& inside, const std::optional<platform::WindowMove>& move, const QMargins& margins,
              bool framed)
{
    if (!move)
        return inside.marginsAdded(margins);
    if (!move->byFrame)
        return move->inside.marginsAdded(margins);
    const QPoint corner = move->inside.topLeft() - QPoint(margins.left(), margins.top());
    const QPoint insideAt = framed ? corner + QPoint(margins.left(), margins.top()) : corner;
    return QRect(insideAt, move->inside.size()).marginsAdded(margins);
}

} // namespace

// A window lands on the frame it was placed at, title bar and all, whether
// the window manager has framed it yet or not: one placed before its first
// show once landed a title bar too high, over the main window's tool bar.
TEST(MoveOnScreen, TheFrameLandsWherePlacedFramedOrNot)
{
    const QRect screen(0, 0, 1280, 800);
    const QMargins margins(1, 24, 1, 1);
    const QSize least(200, 150);
    const std::vector<platform::Bar> mainToolBar = {{{371, 160, 600, 50}, {370, 120, 602, 615}}};
    const std::vector<platform::Bar> narrowMain = {{{101, 160, 498, 50}, {100, 120, 500, 400}}};
    const struct {
        const char* what;
        QRect inside;
        bool framed;
        std::vector<platform::Bar> bars;
        QRect frame; // where it lands
    } cases[] = {
        {"not framed, over the tool bar: below it", {341, 100, 598, 580}, false, mainToolBar, {340, 210, 600, 590}},
        {"framed, over the tool bar: below it", {341, 100, 598, 580}, true, mainToolBar, {340, 210, 600, 590}},
        {"not framed, over the tool bar: beside its window", {201, 100, 300, 200}, false, narrowMain,
         {600, 120, 302, 225}},
        {"not framed, at the screen's corner: title bar on the screen", {0, 0, 400, 300}, false, {},
         {0, 0, 402, 325}},
        {"not framed, below the screen's foot", {100, 700, 400, 300}, false, {}, {99, 475, 402, 325}},
        {"not framed, taller than the screen", {1, 24, 400, 900}, false, {}, {0, 0, 402, 800}},
        {"not framed, in place already", {100, 300, 400, 300}, false, mainToolBar, {99, 276, 402, 325}},
        {"framed, in place already", {100, 300, 400, 300}, true, mainToolBar, {99, 276, 402, 325}},
    };
    for (const auto& c : cases) {
        const std::optional<platform::WindowMove> move =
            platform::moveOnScreen(c.inside, margins, c.framed, least, screen, c.bars);
        const QRect landed = landsAt(c.inside, move, margins, c.framed);
        EXPECT_EQ(landed, c.frame) << c.what << ": at " << landed.x() << "," << landed.y() << " " << landed.width()
                                   << "x" << landed.height();
    }
}
