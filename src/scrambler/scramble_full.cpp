// The full scramble and unscramble. Their five steps hold two turns, and a
// turn moves every row of a picture into a column; each operation is worked
// here as two sweeps, one turn apiece, with the passes before and after a
// turn folded in as offsets, so the picture goes through memory twice instead
// of five times. A sweep moves 4 x 4 blocks of pixels and takes a band of
// rows on one side at a time; each row on the other side is then visited in
// long runs, which memory serves far faster than pixels a row apart. Each
// sweep's result rows are shared out in chunks among the free cores:
// every chunk reads what it needs and writes only its own rows.
#include "scrambler/scramble.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "platform/raster/rowbands.h"
#include "scrambler/pixelblock.h"
#include "scrambler/scramblerows.h"

namespace scrambler {

using namespace detail;

namespace {

constexpr int M = kMargin;

// Rows read together where a sweep walks its source in bands: each chunk's
// runs across them then stay in the cache while they are stored.
constexpr int kBand = 1024;

// Result rows a core takes at a time: a multiple of the blocks' four, and
// long enough that each run it reads from a row on the other side fills
// whole cache lines.
constexpr int kChunk = 64;

int chunks(int rows)
{
    return (rows + kChunk - 1) / kChunk;
}

// For each four rows of a band shifted by shift: the positions from which on,
// and up to which, all four shifted rows stay inside a row of width pixels.
template <size_t N>
void blockBounds(const std::array<int, N>& shift, int blocked, int width, std::array<int, N / 4>& firstInside,
                 std::array<int, N / 4>& endInside)
{
    for (int k = 0; k < blocked; k += 4) {
        const auto [least, most] =
            std::minmax({shift[size_t(k)], shift[size_t(k + 1)], shift[size_t(k + 2)], shift[size_t(k + 3)]});
        firstInside[size_t(k / 4)] = most;
        endInside[size_t(k / 4)] = width - 3 + least;
    }
}

// Moves the bar as the chunks of both sweeps are handed out.
class SweepProgress {
public:
    SweepProgress(std::vector<int> stepRows, int chunkCount, const ProgressStep& progress)
        : bar_(std::move(stepRows), progress), total_(chunkCount)
    {
    }
    void chunkStarted() { bar_.reach(++done_, total_); }

private:
    StepSequenceProgress bar_;
    long long done_ = 0;
    long long total_;
};

// Runs work(first, end) over chunks covering result rows [0, rows) once, on
// the cores that are free just now: a sweep waits for every thread it starts,
// and one that shares its core with other work would hold all the others up.
// Each call covers one chunk at most, whatever the band a thread takes, since
// the sweeps keep a chunk's rows in arrays of kChunk. The bar moves on the
// calling thread alone.
void forChunks(int rows, SweepProgress& progress, const std::function<void(int first, int end)>& work)
{
    platform::forRowBands(
        chunks(rows),
        [&](int first, int end) {
            for (int chunk = first; chunk < end; ++chunk)
                work(chunk * kChunk, std::min(rows, (chunk + 1) * kChunk));
        },
        [&](int) { progress.chunkStarted(); }, platform::workerThreadsNow());
}

// Pass 1, the turn right and pass 2 of a scramble: C, (H + 1 + M) x (W + M + 1).
// Row r of C is column r of pass 1's result, shifted right by s2(r):
// C(y + s2(r), r) = S(r - s1(y), y), white where that lies outside S, in the
// columns the shift leaves and in the last row.
QImage scrambleTurningRight(const QImage& source, const std::vector<int>& s1, const std::vector<int>& s2,
                            SweepProgress& progress)
{
    const int width = source.width();
    const int height = source.height();
    const int rows = width + M;
    QImage result = newBitmap(height + 1 + M, rows + 1);
    if (result.isNull())
        return result;
    const Rows in(source);
    const WritableRows out(result);
    fillWhite(out[rows], out[rows] + result.width());

    forChunks(rows, progress, [&](int rFirst, int rEnd) {
        for (int r = rFirst; r < rEnd; ++r) {
            QRgb* row = out[r];
            fillWhite(row, row + s2[size_t(r)]);
            fillWhite(row + s2[size_t(r)] + height, row + result.width());
        }
        std::array<const QRgb*, kBand> from;
        std::array<int, kBand> shift;
        // For each four source rows: the rows of C from which on, and up to
        // which, all four read inside S.
        std::array<int, kBand / 4> firstInside;
        std::array<int, kBand / 4> endInside;
        for (int y0 = 0; y0 < height; y0 += kBand) {
            const int count = std::min(kBand, height - y0);
            const int blocked = count / 4 * 4;
            for (int k = 0; k < count; ++k) {
                from[size_t(k)] = in[y0 + k];
                shift[size_t(k)] = s1[size_t(y0 + k)];
            }
            blockBounds(shift, blocked, width, firstInside, endInside);
            auto pixel = [&](int r, int k) {
                const int x = r - shift[size_t(k)];
                return unsigned(x) < unsigned(width) ? from[size_t(k)][x] : kWhite;
            };
            int r = rFirst;
            for (; r + 4 <= rEnd; r += 4) {
                QRgb* const target[4] = {out[r] + s2[size_t(r)] + y0, out[r + 1] + s2[size_t(r + 1)] + y0,
                                         out[r + 2] + s2[size_t(r + 2)] + y0, out[r + 3] + s2[size_t(r + 3)] + y0};
                for (int k = 0; k < blocked; k += 4) {
                    if (r >= firstInside[size_t(k / 4)] && r < endInside[size_t(k / 4)]) {
                        const PixelBlock block = turned(loadBlock(
                            from[size_t(k)] + r - shift[size_t(k)], from[size_t(k + 1)] + r - shift[size_t(k + 1)],
                            from[size_t(k + 2)] + r - shift[size_t(k + 2)],
                            from[size_t(k + 3)] + r - shift[size_t(k + 3)]));
                        storeBlock(block, target[0] + k, target[1] + k, target[2] + k, target[3] + k);
                    } else {
                        for (int j = 0; j < 4; ++j)
                            for (int kk = k; kk < k + 4; ++kk)
                                target[j][kk] = pixel(r + j, kk);
                    }
                }
                for (int j = 0; j < 4; ++j)
                    for (int k = blocked; k < count; ++k)
                        target[j][k] = pixel(r + j, k);
            }
            for (; r < rEnd; ++r) {
                QRgb* target = out[r] + s2[size_t(r)] + y0;
                for (int k = 0; k < count; ++k)
                    target[k] = pixel(r, k);
            }
        }
    });
    return result;
}

// The turn left and pass 3 of a scramble, on C from above: the result E is C
// turned left with row Y shifted right by s3(Y). Column c of C, read from the
// bottom up, becomes row Y = C width - 1 - c of E.
QImage scrambleTurningLeft(const QImage& turnedRight, const std::vector<int>& s3, SweepProgress& progress)
{
    const int inRows = turnedRight.height();
    const int inColumns = turnedRight.width();
    QImage result = newBitmap(inRows + M, inColumns + 1);
    if (result.isNull())
        return result;
    const Rows in(turnedRight);
    const WritableRows out(result);
    fillWhite(out[inColumns], out[inColumns] + result.width());

    forChunks(inColumns, progress, [&](int yFirst, int yEnd) {
        for (int y = yFirst; y < yEnd; ++y) {
            QRgb* row = out[y];
            fillWhite(row, row + s3[size_t(y)]);
            fillWhite(row + s3[size_t(y)] + inRows, row + result.width());
        }
        const int y0 = yFirst;
        const int count = yEnd - yFirst;
        const int blocked = count / 4 * 4;
        std::array<QRgb*, kChunk> to; // to[k][-r] takes C(C width - 1 - y0 - k, r)
        for (int k = 0; k < count; ++k)
            to[size_t(k)] = out[y0 + k] + s3[size_t(y0 + k)] + inRows - 1;
        auto piece = [&](int r, int kFrom) {
            const QRgb* from = in[r] + inColumns - 1 - y0;
            for (int k = kFrom; k < count; ++k)
                to[size_t(k)][-r] = from[-k];
        };
        int r = 0;
        for (; r + 4 <= inRows; r += 4) {
            const QRgb* const from[4] = {in[r], in[r + 1], in[r + 2], in[r + 3]};
            for (int k = 0; k < blocked; k += 4) {
                // Columns for k + 3 down to k, each run stored rows r + 3 down to r.
                const int column = inColumns - 1 - y0 - k - 3;
                const PixelBlock block =
                    reversed(turned(loadBlock(from[0] + column, from[1] + column, from[2] + column, from[3] + column)));
                storeBlock(block, to[size_t(k + 3)] - r - 3, to[size_t(k + 2)] - r - 3, to[size_t(k + 1)] - r - 3,
                           to[size_t(k)] - r - 3);
            }
            for (int j = 0; j < 4; ++j)
                piece(r + j, blocked);
        }
        for (; r < inRows; ++r)
            piece(r, 0);
    });
    return result;
}

// Pass 1, the turn left and pass 2 of an unscramble, on a scrambled picture D
// (W' x H'): R, (H' - 1 - M) x (W' - M - 1), with
// R(H' - 2 - t2(q) - r, q) = D(W' - M - 1 - q + t1(r), r) for every row r of D
// that lands inside R.
QImage unscrambleTurningLeft(const QImage& scrambled, const std::vector<int>& t1, const std::vector<int>& t2,
                             SweepProgress& progress)
{
    const int inWidth = scrambled.width();
    const int inHeight = scrambled.height();
    const int rows = inWidth - M - 1;
    QImage result = newBitmap(inHeight - 1 - M, rows);
    if (result.isNull())
        return result;
    const Rows in(scrambled);
    const WritableRows out(result);
    const int width = result.width();

    forChunks(rows, progress, [&](int qFirst, int qEnd) {
        std::array<const QRgb*, kBand> from; // from[k][-q] is row r0 + k's pixel for row q
        for (int r0 = 0; r0 < inHeight - 1; r0 += kBand) {
            const int count = std::min(kBand, inHeight - 1 - r0);
            for (int k = 0; k < count; ++k)
                from[size_t(k)] = in[r0 + k] + inWidth - M - 1 + t1[size_t(r0 + k)];
            auto put = [&](int q, int kFrom, int kTo) {
                const int end = inHeight - 2 - t2[size_t(q)] - r0;
                for (int k = kFrom; k < kTo; ++k) {
                    const int x = end - k;
                    if (unsigned(x) < unsigned(width))
                        out[q][x] = from[size_t(k)][-q];
                }
            };
            int q = qFirst;
            for (; q + 4 <= qEnd; q += 4) {
                QRgb* const target[4] = {out[q] + inHeight - 2 - t2[size_t(q)],
                                         out[q + 1] + inHeight - 2 - t2[size_t(q + 1)],
                                         out[q + 2] + inHeight - 2 - t2[size_t(q + 2)],
                                         out[q + 3] + inHeight - 2 - t2[size_t(q + 3)]};
                const auto [least, most] =
                    std::minmax({t2[size_t(q)], t2[size_t(q + 1)], t2[size_t(q + 2)], t2[size_t(q + 3)]});
                // The rows of D that land inside all four rows of R.
                const int kFirst = std::clamp(M - least - r0, 0, count);
                const int kLimit = std::clamp(inHeight - 1 - most - r0, kFirst, count);
                int k = kFirst;
                for (; k + 4 <= kLimit; k += 4) {
                    // Pixels for rows q + 3 down to q, each run stored rows r + 3 down to r.
                    const PixelBlock block =
                        reversed(turned(loadBlock(from[size_t(k)] - q - 3, from[size_t(k + 1)] - q - 3,
                                                  from[size_t(k + 2)] - q - 3, from[size_t(k + 3)] - q - 3)));
                    const int r = r0 + k;
                    storeBlock(block, target[3] - r - 3, target[2] - r - 3, target[1] - r - 3, target[0] - r - 3);
                }
                for (int j = 0; j < 4; ++j) {
                    put(q + j, 0, kFirst);
                    put(q + j, k, count);
                }
            }
            for (; q < qEnd; ++q)
                put(q, 0, count);
        }
    });
    return result;
}

// The turn right and pass 3 of an unscramble, on R from above: the result's
// row Y is R's column Y, from row t3(Y) on.
QImage unscrambleTurningRight(const QImage& turnedLeft, const std::vector<int>& t3, SweepProgress& progress)
{
    const int inRows = turnedLeft.height();
    const int width = inRows - M;
    const int height = turnedLeft.width() - 1;
    QImage result = newBitmap(width, height);
    if (result.isNull())
        return result;
    const Rows in(turnedLeft);
    const WritableRows out(result);

    forChunks(height, progress, [&](int yFirst, int yEnd) {
        const int y0 = yFirst;
        const int count = yEnd - yFirst;
        const int blocked = count / 4 * 4;
        std::array<QRgb*, kChunk> to;
        std::array<int, kChunk> shift;
        // For each four result rows: the rows of R from which on, and up to
        // which, all four land inside the result.
        std::array<int, kChunk / 4> firstInside;
        std::array<int, kChunk / 4> endInside;
        for (int k = 0; k < count; ++k) {
            to[size_t(k)] = out[y0 + k];
            shift[size_t(k)] = t3[size_t(y0 + k)];
        }
        blockBounds(shift, blocked, width, firstInside, endInside);
        auto put = [&](int q, int k) {
            const int x = q - shift[size_t(k)];
            if (unsigned(x) < unsigned(width))
                to[size_t(k)][x] = in[q][y0 + k];
        };
        int q = 0;
        for (; q + 4 <= inRows; q += 4) {
            for (int k = 0; k < blocked; k += 4) {
                if (q >= firstInside[size_t(k / 4)] && q < endInside[size_t(k / 4)]) {
                    const PixelBlock block =
                        turned(loadBlock(in[q] + y0 + k, in[q + 1] + y0 + k, in[q + 2] + y0 + k, in[q + 3] + y0 + k));
                    storeBlock(block, to[size_t(k)] + q - shift[size_t(k)], to[size_t(k + 1)] + q - shift[size_t(k + 1)],
                               to[size_t(k + 2)] + q - shift[size_t(k + 2)],
                               to[size_t(k + 3)] + q - shift[size_t(k + 3)]);
                } else {
                    for (int j = 0; j < 4; ++j)
                        for (int kk = k; kk < k + 4; ++kk)
                            put(q + j, kk);
                }
            }
            for (int j = 0; j < 4; ++j)
                for (int k = blocked; k < count; ++k)
                    put(q + j, k);
        }
        for (; q < inRows; ++q)
            for (int k = 0; k < count; ++k)
                put(q, k);
    });
    return result;
}


} // namespace

QImage scrambleFully(QImage picture, QImage key, const ProgressStep& progress)
{
    if (picture.isNull() || key.isNull())
        return picture;
    picture = scramblePicture(picture);
    key = scramblePicture(key);
    const int width = picture.width();
    const int height = picture.height();
    const std::vector<int> s1 = keyShifts(key, height, width);
    const std::vector<int> s2 = keyShifts(key, width + M, height + 1);
    const std::vector<int> s3 = keyShifts(key, height + M + 1, width + M + 1);
    SweepProgress bar({height, height + 1, width + M, width + M + 1, height + M + 1},
                      chunks(width + M) + chunks(height + 1 + M), progress);
    const QImage turned = scrambleTurningRight(picture, s1, s2, bar);
    if (turned.isNull())
        return turned;
    return scrambleTurningLeft(turned, s3, bar);
}

QImage unscrambleFully(QImage picture, QImage key, const ProgressStep& progress)
{
    if (picture.isNull() || key.isNull() || !canUnscramble(picture.size()))
        return picture;
    picture = scramblePicture(picture);
    key = scramblePicture(key);
    const int inWidth = picture.width();
    const int inHeight = picture.height();
    const int middleRows = inWidth - M - 1; // the rows of the second pass
    const int height = inHeight - M - 2;
    const std::vector<int> t1 = keyShifts(key, inHeight - 1, inWidth - M);
    const std::vector<int> t2 = keyShifts(key, middleRows, inHeight - 1 - M);
    const std::vector<int> t3 = keyShifts(key, height, inWidth - 2 * M - 1);
    SweepProgress bar({inHeight - 1, inHeight - 1, middleRows, middleRows, height},
                      chunks(middleRows) + chunks(height), progress);
    const QImage turned = unscrambleTurningLeft(picture, t1, t2, bar);
    if (turned.isNull())
        return turned;
    return unscrambleTurningRight(turned, t3, bar);
}

} // namespace scrambler
