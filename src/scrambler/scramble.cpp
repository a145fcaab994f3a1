/*
 * Shifts a picture's rows sideways by amounts read from a key picture, shifts them back, and
 * mirrors pictures about either diagonal. Both passes convert picture and key to one pixel format,
 * get a shift per row from keyShifts and copy whole rows. They undo each other because both give
 * keyShifts the plain picture's width and height. Nothing is kept between calls.
 */
#include "scrambler/scramble.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/raster/bitmap.h"
#include "scrambler/scramblerows.h"

namespace scrambler {

using namespace detail;

// Row y reads key column (y * rowWidth) mod keyWidth and key row y mod keyHeight. With a key 100
// wide and rows of 640 the step is 40, giving columns 0, 40, 80, 20, 60, 0. The key must not be
// empty, or the remainder divides by zero.
std::vector<int> detail::keyShifts(const QImage& key, int rows, int rowWidth)
{
    std::vector<int> shifts(size_t(std::max(rows, 0)));
    const Rows keyRows(key);
    const int keyWidth = key.width();
    const int keyHeight = key.height();
    const int step = rowWidth % keyWidth;
    int cx = 0;
    int cy = 0;
    for (int y = 0; y < rows; ++y) {
        shifts[size_t(y)] = rowShift(y, keyRows[cy][cx]);
        cx += step;
        // One subtraction is enough, as cx and step are both below keyWidth.
        if (cx >= keyWidth)
            cx -= keyWidth;
        if (++cy == keyHeight)
            cy = 0;
    }
    return shifts;
}

namespace {

// Square blocks small enough that the rows a turn reads stay in the cache
// while their columns are written.
constexpr int kTurnBlock = 32;

bool cannotWork(const QImage& picture, const QImage& key)
{
    return picture.isNull() || key.isNull();
}

QImage turned(const QImage& picture, bool right, const ProgressStep& progress)
{
    const int width = picture.width();
    const int height = picture.height();
    QImage result = newBitmap(height, width);
    if (result.isNull())
        return result;
    const Rows in(picture);
    const WritableRows out(result);
    StepProgress bar(height, progress);
    for (int y0 = 0; y0 < height; y0 += kTurnBlock) {
        const int y1 = std::min(y0 + kTurnBlock, height);
        bar.rows(y0, y1);
        for (int x0 = 0; x0 < width; x0 += kTurnBlock) {
            const int x1 = std::min(x0 + kTurnBlock, width);
            for (int x = x0; x < x1; ++x) {
                if (right) {
                    QRgb* target = out[x];
                    for (int y = y0; y < y1; ++y)
                        target[y] = in[y][x];
                } else {
                    // Starts at the row's last pixel and walks back as y grows. In a 4 x 3
                    // picture, pixel (1, 0) lands at (2, 2).
                    QRgb* target = out[width - 1 - x] + (height - 1);
                    for (int y = y0; y < y1; ++y)
                        target[-y] = in[y][x];
                }
            }
        }
    }
    return result;
}

} // namespace

int rowShift(int row, QRgb keyPixel)
{
    // Every case gives 0 to 255, so no shift exceeds kMargin. Row 4 takes the green case: green
    // 200 shifts it by 55.
    switch (row % 3) {
    case 0:
        return qRed(keyPixel);
    case 1:
        return kShiftOffset - qGreen(keyPixel);
    default:
        return qBlue(keyPixel);
    }
}

QImage scramblePicture(const QImage& picture)
{
    return platform::toPageBitmap(picture);
}

bool canUnscramblePass(QSize size)
{
    return size.width() >= kMargin + 1 && size.height() >= 2;
}

bool canUnscramble(QSize size)
{
    // A 1 x 1 picture scrambles fully to 512 x 258, exactly this limit.
    return size.width() >= 2 * kMargin + 2 && size.height() >= kMargin + 3;
}

QImage scrambleWithKey(QImage picture, QImage key, const ProgressStep& progress)
{
    if (cannotWork(picture, key))
        return picture;
    picture = scramblePicture(picture);
    key = scramblePicture(key);
    const int width = picture.width();
    const int height = picture.height();
    QImage result = newBitmap(width + kMargin, height + 1);
    if (result.isNull())
        return result;
    const std::vector<int> shifts = keyShifts(key, height, width);
    const Rows in(picture);
    const WritableRows out(result);
    StepProgress bar(height, progress);
    for (int y = 0; y < height; ++y) {
        bar.row(y);
        QRgb* target = out[y];
        const int shift = shifts[size_t(y)];
        // White on the left and right always adds up to kMargin: a shift of 55 leaves 200 on the
        // right.
        fillWhite(target, target + shift);
        std::memcpy(target + shift, in[y], size_t(width) * sizeof(QRgb));
        fillWhite(target + shift + width, target + width + kMargin);
    }
    fillWhite(out[height], out[height] + result.width());
    return result;
}

QImage unscrambleWithKey(QImage picture, QImage key, const ProgressStep& progress)
{
    if (cannotWork(picture, key) || !canUnscramblePass(picture.size()))
        return picture;
    picture = scramblePicture(picture);
    key = scramblePicture(key);
    const int width = picture.width() - kMargin;
    const int height = picture.height() - 1;
    QImage result = newBitmap(width, height);
    if (result.isNull())
        return result;
    const std::vector<int> shifts = keyShifts(key, height, width);
    const Rows in(picture);
    const WritableRows out(result);
    StepProgress bar(height, progress);
    for (int y = 0; y < height; ++y) {
        bar.row(y);
        // The read ends at most at shift 255 plus width, which is the scrambled row's full width.
        // A wrong key raises no error; it just cuts the rows at other places.
        std::memcpy(out[y], in[y] + shifts[size_t(y)], size_t(width) * sizeof(QRgb));
    }
    return result;
}

QImage turnRight(QImage picture, const ProgressStep& progress)
{
    if (picture.isNull())
        return picture;
    // turned moves whole QRgb values, so the picture must be in 32-bit form first.
    return turned(scramblePicture(picture), true, progress);
}

QImage turnLeft(QImage picture, const ProgressStep& progress)
{
    if (picture.isNull())
        return picture;
    return turned(scramblePicture(picture), false, progress);
}

} // namespace scrambler
