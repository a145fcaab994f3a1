// The kinds that move blocks of the pictures unchanged or stretched: wipes,
// blinds, corners and zooms.
#include <algorithm>
#include <array>

#include "animation/transitionkind.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace transition {

namespace {

using platform::roundHalfEven;

// sourceRect of source onto target at `at`, unscaled.
void copyBlock(QImage& target, QPoint at, const QImage& source, const QRect& sourceRect)
{
    platform::stretchCopy(target, QRect(at, sourceRect.size()), source, sourceRect, platform::RasterOp::Copy,
                          platform::StretchMode::BlackOnWhite);
}

// The Into picture slides in from the top (down) or the left (across).
class Wipe : public Kind {
public:
    Wipe(const Pictures& p, bool down) : Kind(p), down_(down), step_(double(down ? h_ : w_) / n_), band_(step_) {}
    void frame(int) override
    {
        const int band = std::min(roundHalfEven(band_), down_ ? h_ : w_);
        if (down_)
            copyBlock(work_, {0, 0}, into_, QRect(0, h_ - band, w_, band));
        else
            copyBlock(work_, {0, 0}, into_, QRect(w_ - band, 0, band, h_));
        band_ += step_;
    }

private:
    bool down_;
    double step_, band_;
};

// Ten slats that fill with the Into picture from their tops; the last frame
// fills every slat whole, whatever the rounding of the slat heights.
class Blinds : public Kind {
public:
    explicit Blinds(const Pictures& p) : Kind(p), slat_(h_ / 10.0), grow_((double(h_) / n_) / 10.0), cur_(grow_)
    {
        for (int i = 0; i < 10; ++i)
            tops_[std::size_t(i)] = roundHalfEven(i * slat_);
        tops_[10] = h_;
    }
    void frame(int k) override
    {
        for (std::size_t i = 0; i < 10; ++i) {
            const int height = tops_[i + 1] - tops_[i];
            const int rows = k >= n_ ? height : std::clamp(roundHalfEven(cur_), 0, height);
            copyBlock(work_, {0, tops_[i]}, into_, QRect(0, tops_[i], w_, rows));
        }
        cur_ += grow_;
        if (cur_ > slat_)
            cur_ = slat_;
    }

private:
    double slat_, grow_, cur_;
    std::array<int, 11> tops_{};
};

// Corner In grows the Into picture out of the top-left corner; Corner Out
// shrinks an unscaled top-left part of the From picture into it.
class Corner : public Kind {
public:
    Corner(const Pictures& p, Direction direction)
        : Kind(p), direction_(direction), stepY_((h_ - 1.0) / n_), stepX_((w_ - 1.0) / n_), cy_(stepY_), cx_(stepX_)
    {
    }
    void frame(int k) override
    {
        const int ny = roundHalfEven(cy_), nx = roundHalfEven(cx_);
        if (direction_ == Direction::In) {
            const QRect grown = QRect(0, 0, nx + 1, ny + 1).intersected(into_.rect());
            copyBlock(work_, {0, 0}, into_, grown);
        } else {
            work_ = platform::copiedBitmap(into_);
            // Nothing of the From picture stays on the last frame.
            const int rows = k >= n_ ? 0 : h_ - ny, cols = k >= n_ ? 0 : w_ - nx;
            for (int y = 0; y < rows; ++y) {
                if (stopRequested())
                    break;
                copyBlock(work_, {0, y}, from_, QRect(0, y, cols, 1));
            }
        }
        cy_ += stepY_;
        cx_ += stepX_;
    }

private:
    Direction direction_;
    double stepY_, stepX_, cy_, cx_;
};

// Only the From picture, its centre stretched over the whole frame: more and
// more (Out) or less and less (In).
class Zoom : public Kind {
public:
    Zoom(const Pictures& p, Direction direction)
        : Kind(p), direction_(direction), sw_(double(w_) / n_), sh_(double(h_) / n_),
          cw_(direction == Direction::Out ? w_ : sw_), ch_(direction == Direction::Out ? h_ : sh_)
    {
        work_ = platform::copiedBitmap(into_);
    }
    void frame(int) override
    {
        cw_ = std::max(cw_, kSmallestWindow);
        ch_ = std::max(ch_, kSmallestWindow);
        const int ww = roundHalfEven(cw_), wh = roundHalfEven(ch_);
        if ((w_ - ww) / 2 > 0)
            left_ = (w_ - ww) / 2;
        if ((h_ - wh) / 2 > 0)
            top_ = (h_ - wh) / 2;
        platform::stretchCopy(work_, QRect(0, 0, w_, h_), from_, QRect(left_, top_, ww, wh), platform::RasterOp::Copy,
                              platform::StretchMode::BlackOnWhite);
        const double sign = direction_ == Direction::Out ? -1.0 : 1.0;
        cw_ += sign * sw_;
        ch_ += sign * sh_;
    }

private:
    Direction direction_;
    double sw_, sh_, cw_, ch_;
    int left_ = 0, top_ = 0;
};

} // namespace

std::unique_ptr<Kind> wipeDown(const Pictures& p) { return std::make_unique<Wipe>(p, true); }
std::unique_ptr<Kind> wipeRight(const Pictures& p) { return std::make_unique<Wipe>(p, false); }
std::unique_ptr<Kind> blinds(const Pictures& p) { return std::make_unique<Blinds>(p); }
std::unique_ptr<Kind> cornerOutOrIn(const Pictures& p, Direction d) { return std::make_unique<Corner>(p, d); }
std::unique_ptr<Kind> zoomOutOrIn(const Pictures& p, Direction d) { return std::make_unique<Zoom>(p, d); }

} // namespace transition
