// The transition kinds of the in-between frame maker. Each kind is set up once
// from the From and Into pictures (both the target size) and the frame count
// n, keeps its own sizes and steps from frame to frame, and computes frame k
// (1..n) into its work picture, which the frame loop then stretches to the
// target size in the kind's stretch mode and saves.
#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "platform/raster/drawstyles.h"

namespace transition {

// Called before each row of a row-by-row step: the row (from 0) and how many
// rows that step has, so the caller can move a progress bar by hundredths.
using RowHook = std::function<void(int row, int rows)>;
// True once the user asked the run to stop.
using StopQuery = std::function<bool()>;

struct Pictures {
    QImage from;
    QImage into;
    int n = 1;
    RowHook atRow;
    StopQuery stopRequested;
};

class Kind {
public:
    explicit Kind(const Pictures& pictures);
    virtual ~Kind() = default;
    Kind(const Kind&) = delete;
    Kind& operator=(const Kind&) = delete;

    virtual void frame(int k) = 0;
    virtual platform::StretchMode stretchMode() const { return platform::StretchMode::BlackOnWhite; }
    // Starts as a copy of the From picture.
    const QImage& work() const { return work_; }

protected:
    void rowStarts(int row, int rows) const;
    bool stopRequested() const;

    QImage from_, into_, work_;
    int n_, w_, h_;

private:
    RowHook atRow_;
    StopQuery stop_;
};

enum class Direction { Out, In };
enum class Shape { Circle, Rectangle };

std::unique_ptr<Kind> magicMorph(const Pictures& pictures);
std::unique_ptr<Kind> fadeOutOrIn(const Pictures& pictures, bool out);
std::unique_ptr<Kind> magicPhaseEnlarging(const Pictures& pictures);
std::unique_ptr<Kind> wipeDown(const Pictures& pictures);
std::unique_ptr<Kind> wipeRight(const Pictures& pictures);
std::unique_ptr<Kind> circleOrRectangle(const Pictures& pictures, Shape shape, Direction direction);
std::unique_ptr<Kind> blinds(const Pictures& pictures);
std::unique_ptr<Kind> cornerOutOrIn(const Pictures& pictures, Direction direction);
std::unique_ptr<Kind> spinInOrOut(const Pictures& pictures, Direction direction);
std::unique_ptr<Kind> softenOut(const Pictures& pictures);
std::unique_ptr<Kind> zoomOutOrIn(const Pictures& pictures, Direction direction);

// The kind of code transkind (1 to 18, in the order of the kind list); null
// for any other code.
std::unique_ptr<Kind> makeKind(int transkind, const Pictures& pictures);

// Sizes that shrink or grow from frame to frame never go below this.
constexpr double kSmallestWindow = 10.0;

} // namespace transition
