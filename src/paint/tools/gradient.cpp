/*
 * Makes a list of gradient colours and paints such a list as lines, nested frames, a globe or a
 * flood-filled area. stretchcolor paints colours into a picture and stretchList reads them back
 * from one of its rows. The four fills spread a list over their own number of steps with
 * itemPosition, three of them through lineItem. A fill given fewer than two colours draws nothing,
 * and the fills shaped by a drag also need at least five steps.
 */
#include "paint/tools/gradient.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/canvas.h"

using platform::TColor;

namespace gradient {

namespace {

// Halves go to the even neighbour under the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

// The rectangle of two drag corners, each side at least 1.
struct Box {
    int left, top, w, h;
};

// The corners may come in either order: a drag from (10, 5) to (4, 5) gives left 4, top 5, width 6
// and height 1.
Box boxOf(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)), std::max(1, std::abs(y2 - y1))};
}

// With fewer items than steps the index grows as k / ratio, else as k x ratio;
// both are the same proportion, kept as the real divisions the tools make.
double itemPosition(double k, int steps, int items)
{
    // For example, step 4 of 10 with 5 items gives 4 / 2 = 2. Both counts must be above 0.
    if (items < steps)
        return k / (double(steps) / items);
    // For example, step 3 of 5 with 20 items gives 3 * 4 = 12.
    return k * (double(items) / steps);
}

void ringPen(platform::Canvas& canvas)
{
    // A clear brush makes a rectangle draw only its outline, so the middle that no ring reaches
    // keeps the page's pixels.
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setPenWidth(2);
    canvas.setPenStyle(platform::PenStyle::InsideFrame);
    canvas.setPenMode(platform::PenMode::Copy);
}

} // namespace

void stretchcolor(QImage& picture, TColor fore, TColor back, int length)
{
    // A length below 1 counts as 1, which keeps the division for the step defined.
    const int L = std::max(1, length);
    const int f[3] = {platform::redOf(fore), platform::greenOf(fore), platform::blueOf(fore)};
    const int b[3] = {platform::redOf(back), platform::greenOf(back), platform::blueOf(back)};
    double v[3], step[3];
    for (int c = 0; c < 3; ++c) {
        const int d = std::max(1, std::abs(f[c] - b[c]));
        step[c] = double(d) / L;
        v[c] = f[c];
    }
    const int rows = std::min(kStretchHeight, picture.height());
    for (int k = 0; k < 256; ++k) {
        int channel[3];
        // The colour is taken before the channels advance, so the first block shows the foreground
        // colour itself.
        for (int c = 0; c < 3; ++c)
            channel[c] = std::clamp(roundEven(v[c]), 0, 255);
        for (int c = 0; c < 3; ++c)
            if (k > v[c])
                v[c] += step[c];
        const QRgb rgb = qRgb(channel[0], channel[1], channel[2]);
        for (int y = 0; y < rows; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            // Block k covers columns 2k and 2k + 1, so the 256 blocks fill 512 columns, the most
            // that stretchList reads. A narrower picture just loses the blocks beyond its edge.
            for (int x = 2 * k; x < std::min(2 * k + 2, picture.width()); ++x)
                line[x] = rgb;
        }
    }
}

QList<TColor> stretchList(const QImage& picture, TColor fore, int left, int right)
{
    QList<TColor> list;
    // Row 3 is the one sampled, so the picture needs at least four rows.
    if (picture.height() <= 3)
        return list;
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(3));
    // Starting from the foreground colour means that a row beginning with it adds nothing at its
    // first pixel.
    TColor previous = fore;
    for (int x = 0; x < std::min(512, picture.width()); ++x) {
        const TColor c = platform::fromQRgb(line[x]);
        // Only a change of colour adds an entry. A row A A B B C with foreground A, left 0 and
        // right 4 gives B and C. The previous colour is updated outside the limits too, so a
        // change at or before left is not reported later.
        if (c != previous && x > left && x <= right)
            list.append(c);
        previous = c;
    }
    return list;
}

int lineItem(int k, int lines, int items)
{
    const int index = roundEven(itemPosition(k, lines, items));
    return index <= items - 1 ? index : -1;
}

void rectFill(platform::Canvas& canvas, const QList<TColor>& colours, bool horizontal, int x1, int y1, int x2,
              int y2)
{
    const Box b = boxOf(x1, y1, x2, y2);
    // Done before the size check, so the canvas is left with this pen even when nothing is drawn.
    ringPen(canvas);
    const int n = int(colours.size());
    const int lines = horizontal ? b.h : b.w;
    if (n <= 1 || lines < 5)
        return;
    for (int k = 0; k < lines; ++k) {
        const int item = lineItem(k, lines, n);
        if (item >= 0)
            canvas.setPenColor(colours[item]);
        if (horizontal) {
            canvas.moveTo(b.left, b.top + k);
            canvas.lineTo(b.left + b.w, b.top + k);
        } else {
            canvas.moveTo(b.left + k, b.top);
            canvas.lineTo(b.left + k, b.top + b.h);
        }
    }
}

void frameFill(platform::Canvas& canvas, const QList<TColor>& colours, TColor back, int penWidth, int x1, int y1,
               int x2, int y2)
{
    const Box b = boxOf(x1, y1, x2, y2);
    // Whole halves are used, so an odd side loses a pixel: a width of 11 is drawn as 10.
    const int hw = b.w / 2, hh = b.h / 2;
    ringPen(canvas);
    // This colour serves the outer rings until the position below rounds to 1 or more.
    canvas.setPenColor(back);
    const int n = int(colours.size());
    const int m = std::min(hw, hh);
    if (n <= 1 || m < 5)
        return;
    // Rings beyond the half side would turn inside out past the drag.
    for (int k = 0; k <= std::min(penWidth, m); ++k) {
        // The list is walked from its end. With 20 colours and m = 10, ring 0 keeps the background
        // colour, ring 1 takes colours[18] and ring 10 takes colours[0]. As k never exceeds m, t
        // never exceeds n and the index stays within the list.
        const double t = itemPosition(k, m, n);
        if (n - t >= 0 && roundEven(t) >= 1)
            canvas.setPenColor(colours[n - roundEven(t)]);
        canvas.rectangle(b.left + k, b.top + k, b.left + 2 * hw - k, b.top + 2 * hh - k);
    }
}

void globe(QImage& page, const QList<TColor>& colours, int x1, int y1, int x2, int y2)
{
    const Box b = boxOf(x1, y1, x2, y2);
    // The longer side sets the radius, so a drag 40 wide and 20 high gives r = 20 and a disc that
    // reaches 20 rows below the box.
    const int r = std::max(b.w / 2, b.h / 2);
    const int n = int(colours.size());
    if (n <= 1 || r < 5 || page.isNull())
        return;
    // Ring k is the circle of radius r - k round the same centre, drawn with a
    // pen of width 2 one pixel inside the ring before it, so every pixel of the
    // disc ends in the colour of the innermost ring whose circle holds it.
    std::vector<QRgb> ringColour(r);
    QRgb current = platform::toQRgb(colours[0]);
    for (int k = 0; k < r; ++k) {
        const int item = lineItem(k, r, n);
        if (item >= 0)
            current = platform::toQRgb(colours[item]);
        ringColour[k] = current;
    }
    const double cx = b.left + r, cy = b.top + r;
    const int top = std::max(0, b.top), bottom = std::min(page.height(), b.top + 2 * r);
    for (int y = top; y < bottom; ++y) {
        // Distances are measured from pixel centres, hence the halves here and in the column
        // limits. With r = 10 and the box at (0, 0), row 0 has dy = -9.5 and half about 3.12, so
        // columns 7 to 12 are painted, evenly about the centre.
        const double dy = y + 0.5 - cy;
        const double halfSq = double(r) * r - dy * dy;
        if (halfSq < 0)
            continue;
        const double half = std::sqrt(halfSq);
        const int from = std::max(0, int(std::ceil(cx - half - 0.5)));
        const int to = std::min(page.width() - 1, int(std::floor(cx + half - 0.5)));
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = from; x <= to; ++x) {
            const double dx = x + 0.5 - cx;
            // The whole pixels between the rim and this point choose the ring, 0 being the
            // outermost. The clamp keeps a rounding error at the rim from leaving the array.
            const int k = std::clamp(int(r - std::sqrt(dx * dx + dy * dy)), 0, r - 1);
            line[x] = ringColour[k];
        }
    }
}

// Lets the canvas's flood fill find the area by painting it in a marker colour, then replaces the
// marked pixels with the gradient colour of their row or column. The gradient spans the page and
// not the area, so areas filled one after another line up. Returns whether a pixel was replaced.
bool areaFill(QImage& page, const QList<TColor>& colours, bool horizontal, int x, int y,
              const std::function<void(int)>& progress)
{
    const int n = int(colours.size());
    if (n <= 1 || page.isNull())
        return false;
    // The colour of every row (or column) of the gradient laid over the whole page.
    const int lines = horizontal ? page.height() : page.width();
    std::vector<QRgb> lineColour(lines, qRgb(255, 255, 255));
    QRgb current = platform::toQRgb(platform::colors::black);
    for (int j = 0; j < lines; ++j) {
        const int item = lineItem(n < lines ? j + 1 : j, lines, n);
        if (item >= 0)
            current = platform::toQRgb(colours[item]);
        lineColour[j] = current;
    }

    platform::Canvas canvas(page);
    // Read before the fill, which needs the colour that the area has now.
    const TColor start = canvas.pixel(x, y);
    constexpr TColor kFillColour = 0x000001;
    const QRgb fillRgb = platform::toQRgb(kFillColour);
    // Pixels the fill changes are the ones that take its colour; only where
    // the page held that colour already is a copy needed to tell them apart.
    bool heldFillColour = false;
    for (int row = 0; row < page.height() && !heldFillColour; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(row));
        heldFillColour = std::find(line, line + page.width(), fillRgb) != line + page.width();
    }
    // The copy must be made before the fill; afterwards old and new marker pixels look the same.
    // Most pages lack the marker colour and skip this cost.
    const QImage before = heldFillColour ? page.copy() : QImage();
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(kFillColour);
    canvas.floodFill(x, y, start, platform::FillStyle::Surface);

    bool changed = false;
    const int height = page.height(), width = page.width();
    int nextPercent = 1;
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(row));
        const auto* old = heldFillColour ? reinterpret_cast<const QRgb*>(before.constScanLine(row)) : nullptr;
        for (int col = 0; col < width; ++col) {
            if (line[col] == fillRgb && (!old || old[col] != fillRgb)) {
                line[col] = horizontal ? lineColour[row] : lineColour[col];
                changed = true;
            }
        }
        // At most one report is made per row. On 200 rows, 1 is reported at row 2 and 99 at row
        // 198; 100 is never reported, because row stays below height.
        if (progress && row * 100 >= nextPercent * height) {
            progress(nextPercent);
            ++nextPercent;
        }
    }
    return changed;
}

} // namespace gradient
