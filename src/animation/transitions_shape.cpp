// The kinds that reshape the From picture over the Into picture: circles and
// rectangles that shrink or grow, and spins.
#include <algorithm>

#include "animation/morfer.h"
#include "animation/transitionkind.h"
#include "paint/clip/cliprotation.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/canvas.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace transition {

namespace {

using platform::roundHalfEven;

// Masks off the alpha byte of a QRgb. The same value is white without alpha, so a pixel that
// equals it after masking is white whatever its alpha.
constexpr QRgb kRgb = 0x00FFFFFFu;

// Each call draws the shape at the current size and then steps the size. The frame number is not
// read, so the frames must be asked for once each, in order. Leaving the lower limit aside, w_ =
// 200 and n_ = 10 make Out draw widths 200, 180 and so on to 20, and In 20, 40 and so on to 200.
class CircRect : public Kind {
public:
    CircRect(const Pictures& p, Shape shape, Direction direction)
        : Kind(p), shape_(shape), direction_(direction), sw_(double(w_) / n_), sh_(double(h_) / n_),
          cw_(direction == Direction::Out ? w_ : sw_), ch_(direction == Direction::Out ? h_ : sh_)
    {
        work_ = platform::copiedBitmap(into_);
    }
    void frame(int) override
    {
        // The step below subtracts without a limit, so the size is raised here, before it is
        // rounded and used for a bitmap.
        cw_ = std::max(cw_, kSmallestWindow);
        ch_ = std::max(ch_, kSmallestWindow);
        domorf(roundHalfEven(cw_), roundHalfEven(ch_));
        const double sign = direction_ == Direction::Out ? -1.0 : 1.0;
        cw_ += sign * sw_;
        ch_ += sign * sh_;
    }

private:
    // The From picture mapped into a black shape of width x height, centred on
    // the Into picture. Every position the mapping filled is written, black
    // From pixels too; the rest shows the Into picture.
    void domorf(int width, int height)
    {
        QImage shape = platform::makeBitmap(width, height);
        platform::Canvas canvas(shape);
        canvas.setPenMode(platform::PenMode::Copy);
        canvas.setPenColor(platform::colors::black);
        canvas.setPenWidth(1);
        canvas.setBrushStyle(platform::BrushStyle::Solid);
        canvas.setBrushColor(platform::colors::black);
        if (shape_ == Shape::Circle)
            canvas.ellipse(1, 1, width - 2, height - 2);
        else
            canvas.rectangle(1, 1, width - 2, height - 2);

        const morfer::Morphed morphed =
            morfer::MorphShapes(from_, shape, [this, height](int row) { rowStarts(row, height); });
        // Starting again from the Into picture leaves nothing of a larger shape from the frame
        // before around a smaller one.
        work_ = platform::copiedBitmap(into_);
        // A width of 180 in a w_ of 200 gives left = 10; a shape larger than the frame starts at
        // 0.
        const int left = std::max(0, (w_ - width) / 2), top = std::max(0, (h_ - height) / 2);
        const int rows = std::min(height, work_.height() - top), cols = std::min(width, work_.width() - left);
        for (int y = 0; y < rows; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(morphed.picture.constScanLine(y));
            // The mask has one byte per pixel and rows of exactly width bytes, without the padding
            // a scan line may have.
            const std::uint8_t* filled = morphed.filled.data() + std::size_t(y) * std::size_t(width);
            auto* out = reinterpret_cast<QRgb*>(work_.scanLine(top + y)) + left;
            for (int x = 0; x < cols; ++x)
                if (filled[x])
                    out[x] = in[x];
        }
    }

    Shape shape_;
    Direction direction_;
    double sw_, sh_, cw_, ch_;
};

// The From picture turned a little further each frame and shrunk (Out) or
// grown (In) over the Into picture; the white corners of the turn are
// transparent.
class Spin : public Kind {
public:
    // Each frame adds at least one degree and one pixel: n_ = 36 turns by 10 degrees and reaches
    // 360 on the 36th call, while n_ = 720 would give 0.5 and is raised to 1. With more frames
    // than pixels, In therefore grows past the frame, and frame() crops it.
    Spin(const Pictures& p, Direction direction)
        : Kind(p), direction_(direction), step_(std::max(1.0, 360.0 / n_)), angle_(step_),
          sw_(std::max(1.0, double(w_) / n_)), sh_(std::max(1.0, double(h_) / n_)),
          cw_(direction == Direction::In ? sw_ : w_), ch_(direction == Direction::In ? sh_ : h_)
    {
    }
    platform::StretchMode stretchMode() const override { return platform::StretchMode::ColorOnColor; }
    void frame(int) override
    {
        cw_ = std::max(cw_, kSmallestWindow);
        ch_ = std::max(ch_, kSmallestWindow);
        QImage scratch = platform::makeBitmap(roundHalfEven(cw_), roundHalfEven(ch_));
        const int side = clip::rotatedSide(from_.size());
        // The untouched From picture is turned by the whole angle so far, so rounding losses do
        // not add up over the frames.
        const QImage turned =
            clip::rotateclip(from_, roundHalfEven(angle_), [this, side](int row) { rowStarts(row, side); });
        angle_ += step_;
        // ColorOnColor drops surplus rows and columns instead of combining pixels, so white
        // corners stay exactly white for the test below.
        platform::stretchCopy(scratch, scratch.rect(), turned, turned.rect(), platform::RasterOp::Copy,
                              platform::StretchMode::ColorOnColor);
        // scratch already has this frame's size; the change made here is for the next call.
        if (direction_ == Direction::In) {
            cw_ += sw_;
            ch_ += sh_;
        } else {
            cw_ = std::max(cw_ - sw_, kSmallestWindow);
            ch_ = std::max(ch_ - sh_, kSmallestWindow);
        }
        work_ = platform::copiedBitmap(into_);
        // The copy starts at the top-left corner, not centred as in CircRect.
        const int rows = std::min({scratch.height(), h_, work_.height()});
        const int cols = std::min({scratch.width(), w_, work_.width()});
        for (int y = 0; y < rows; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(work_.scanLine(y));
            // The test looks at colour alone, so white pixels of the From picture let the Into
            // picture through as well.
            for (int x = 0; x < cols; ++x)
                if ((in[x] & kRgb) != kRgb)
                    out[x] = in[x];
        }
    }

private:
    Direction direction_;
    double step_, angle_, sw_, sh_, cw_, ch_;
};

} // namespace

std::unique_ptr<Kind> circleOrRectangle(const Pictures& p, Shape shape, Direction direction)
{
    return std::make_unique<CircRect>(p, shape, direction);
}

std::unique_ptr<Kind> spinInOrOut(const Pictures& p, Direction direction) { return std::make_unique<Spin>(p, direction); }

} // namespace transition
