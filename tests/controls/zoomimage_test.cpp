/*
 * Drives the zoom view through its setters and checks the part of the bitmap it then shows. Most
 * cases are lists of small steps, run in order on one view, because each setter starts from the
 * rectangle the one before it left. The rectangle is read back as four edges and compared with the
 * expected corners. The last two tests grab the view to see which pixels it paints.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "controls/zoomimage.h"

namespace {

struct Op {
    enum Kind { Zoom, Centre, Top, Left, Bottom, Right } kind;
    int a;
    // Used by Centre alone, as the y value; the other steps take just the first number.
    int b = 0;
};

void apply(TZoomImage& view, const Op& op)
{
    switch (op.kind) {
    case Op::Zoom: view.setZoomValue(op.a); break;
    // The two coordinates are set one after the other, so each is limited to the bitmap on its
    // own.
    case Op::Centre: view.setXCenter(op.a); view.setYCenter(op.b); break;
    case Op::Top: view.setVistop(op.a); break;
    case Op::Left: view.setVisleft(op.a); break;
    case Op::Bottom: view.setVisbottom(op.a); break;
    case Op::Right: view.setVisright(op.a); break;
    }
}

QRect shown(const TZoomImage& view)
{
    // Built from two corner points, so right() and bottom() give back visright and visbottom
    // unchanged. width() would be one more than their difference, so the tests compare edges, not
    // sizes.
    return QRect(QPoint(view.visleft(), view.vistop()), QPoint(view.visright(), view.visbottom()));
}

QRect corners(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r, b));
}

// A 100 x 80 bitmap in a 200 x 160 view, as the Zoom tab shows a page.
struct PageView {
    TZoomImage view;
    PageView()
    {
        view.resize(200, 160);
        QImage page(100, 80, QImage::Format_RGB32);
        page.fill(Qt::white);
        view.setBitmap(page);
    }
};

} // namespace

TEST(ZoomImage, RectangleFollowsZoomAndCentre)
{
    // The width shown is the view's width * 100 / zoom. At 1000 that is 200 * 100 / 1000 = 20 by
    // 16 pixels, which around the centre (50, 40) gives 40 to 60 and 32 to 48. At 4000 it would be
    // 5 by 4, so both sides are raised to 10. A rectangle that would pass an edge is moved inward
    // at its full size: a centre of (95, 79) ends as 80 to 100 and 64 to 80.
    struct Case {
        const char* name;
        std::vector<Op> ops;
        QRect expected;
    } cases[] = {
        {"zoom 200 shows the whole bitmap", {{Op::Zoom, 200}}, corners(0, 0, 100, 80)},
        {"zoom 50 is cut to the bitmap", {{Op::Zoom, 50}}, corners(0, 0, 100, 80)},
        {"zoom 1000 around the centre", {{Op::Zoom, 1000}}, corners(40, 32, 60, 48)},
        {"zoom 4000 is raised to 10 pixels", {{Op::Zoom, 4000}}, corners(45, 35, 55, 45)},
        {"zoom 400 pushes a corner centre inward",
         {{Op::Zoom, 1000}, {Op::Centre, 5, 5}, {Op::Zoom, 400}}, corners(0, 0, 50, 40)},
        {"zoom 0 returns to the whole bitmap", {{Op::Zoom, 1000}, {Op::Zoom, 0}}, corners(0, 0, 100, 80)},
        {"centre stops at the far edges", {{Op::Zoom, 1000}, {Op::Centre, 95, 79}}, corners(80, 64, 100, 80)},
        {"centre stops at the near edges", {{Op::Zoom, 1000}, {Op::Centre, 0, 3}}, corners(0, 0, 20, 16)},
        {"centre moves freely inside", {{Op::Zoom, 1000}, {Op::Centre, 30, 20}}, corners(20, 12, 40, 28)},
        {"vistop is pulled back to visbottom - 10", {{Op::Top, 75}}, corners(0, 70, 100, 80)},
        {"visleft is pulled back to visright - 10", {{Op::Left, 95}}, corners(90, 0, 100, 80)},
        {"visbottom is pushed to vistop + 10", {{Op::Top, 30}, {Op::Bottom, 31}}, corners(0, 30, 100, 40)},
        {"visright is cut to the bitmap", {{Op::Right, 50}, {Op::Right, 500}}, corners(0, 0, 100, 80)},
        {"a negative edge stops at 0", {{Op::Zoom, 1000}, {Op::Top, -5}}, corners(40, 0, 60, 48)},
    };
    for (const Case& c : cases) {
        // A new view for each case, so no rectangle carries over.
        PageView page;
        for (const Op& op : c.ops)
            apply(page.view, op);
        EXPECT_EQ(shown(page.view), c.expected) << c.name;
    }
}

TEST(ZoomImage, ZoomValueReadsBackFromTheRectangle)
{
    // Neither zoom needs its rectangle cut or raised, so the ratio reads back exactly: 200 * 100 /
    // 20 = 1000.
    PageView page;
    page.view.setZoomValue(200);
    EXPECT_EQ(page.view.zoomValue(), 200);
    page.view.setZoomValue(1000);
    EXPECT_EQ(page.view.zoomValue(), 1000);
    EXPECT_EQ(page.view.XCenter(), 50);
    EXPECT_EQ(page.view.YCenter(), 40);
}

TEST(ZoomImage, WithoutABitmapNothingMoves)
{
    TZoomImage view;
    EXPECT_EQ(view.size(), QSize(160, 160));
    for (const Op& op : {Op{Op::Zoom, 400}, Op{Op::Centre, 50, 50}, Op{Op::Bottom, 80}, Op{Op::Top, 5}})
        apply(view, op);
    // Without a bitmap the rectangle stays at 10 by 10 whatever is set. The zoom reads 100 and is
    // not worked out from it, which would give 160 * 100 / 10 = 1600.
    EXPECT_EQ(shown(view), corners(0, 0, 10, 10));
    EXPECT_EQ(view.zoomValue(), 100);
}

TEST(ZoomImage, TinyBitmapsKeepTheRectangleOnTheBitmap)
{
    const std::vector<Op> ops = {
        {Op::Zoom, 100},  {Op::Zoom, 1000},   {Op::Zoom, 4000},  {Op::Zoom, 50},   {Op::Centre, 100, -50},
        {Op::Zoom, 4000}, {Op::Centre, 0, 9}, {Op::Top, 2},      {Op::Bottom, 1},  {Op::Left, 3},
        {Op::Right, 0},   {Op::Top, -20},     {Op::Right, -20},  {Op::Zoom, 0},    {Op::Zoom, 7},
    };
    // These bitmaps are too small for the 10 pixel minimum in one or both directions, so staying
    // on the bitmap has to win over it.
    for (const QSize size : {QSize(4, 3), QSize(1, 1), QSize(12, 1), QSize(1, 12)}) {
        TZoomImage view;
        view.resize(200, 160);
        QImage tiny(size, QImage::Format_RGB32);
        tiny.fill(Qt::black);
        view.setBitmap(tiny);
        for (const Op& op : ops) {
            apply(view, op);
            const QRect r = shown(view);
            SCOPED_TRACE(QStringLiteral("%1x%2 after op %3 %4: (%5,%6)-(%7,%8)")
                             .arg(size.width()).arg(size.height()).arg(int(op.kind)).arg(op.a)
                             .arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())
                             .toStdString());
            // Checked after each step, not just at the end. The strict comparisons keep at least
            // one pixel in view: on the 1 x 1 bitmap only 0 to 1 passes.
            EXPECT_GE(view.visleft(), 0);
            EXPECT_GE(view.vistop(), 0);
            EXPECT_LT(view.visleft(), view.visright());
            EXPECT_LT(view.vistop(), view.visbottom());
            EXPECT_LE(view.visright(), size.width());
            EXPECT_LE(view.visbottom(), size.height());
            EXPECT_GT(view.zoomValue(), 0);
        }
    }
}

TEST(ZoomImage, InvertChoosesWhichLinesSurviveShrinking)
{
    // A black and a white pixel squeezed into one.
    QImage stripe(2, 1, QImage::Format_RGB32);
    stripe.setPixel(0, 0, qRgb(0, 0, 0));
    stripe.setPixel(1, 0, qRgb(255, 255, 255));
    TZoomImage view;
    view.resize(1, 1);
    view.setBitmap(stripe);

    EXPECT_FALSE(view.Invert());
    // True comes first, so the second round also shows that the flag can be switched back.
    for (const auto& [invert, expected] : {std::pair{true, Qt::white}, std::pair{false, Qt::black}}) {
        view.setInvert(invert);
        EXPECT_EQ(QColor(view.grab().toImage().pixel(0, 0)), QColor(expected)) << invert;
    }
}

TEST(ZoomImage, PaintsOnlyWhileTheZoomToolIsActive)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    TZoomImage view;
    view.resize(8, 8);
    view.setBitmap(red);
    // Grabs the view anew at each call, so it sees the current tool code and bitmap.
    const auto centre = [&] { return QColor(view.grab().toImage().pixel(4, 4)); };
    EXPECT_EQ(centre(), QColor(Qt::red));
    view.zoomcode = 0;
    EXPECT_NE(centre(), QColor(Qt::red));
    // Moved off 0 again, so that the missing red below is due to the null bitmap.
    view.zoomcode = 31;
    view.setBitmap(QImage());
    EXPECT_NE(centre(), QColor(Qt::red));
}
