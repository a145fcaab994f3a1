/*
 * Holds what the transition kinds have in common and turns a kind code into the matching object.
 * The base constructor prepares the pictures and their size, and derived kinds use its two helpers
 * to report rows and to notice a stop request. Both callbacks are optional.
 */
#include "animation/transitionkind.h"

#include "platform/raster/bitmap.h"

namespace transition {

// Members are initialised in the order the class declares them, so from_ must stay declared before
// w_ and h_, which are read from it.
Kind::Kind(const Pictures& pictures)
    : from_(platform::toPageBitmap(pictures.from)),
      into_(platform::toPageBitmap(pictures.into)),
      work_(platform::copiedBitmap(pictures.from)),
      n_(pictures.n),
      w_(from_.width()),
      h_(from_.height()),
      atRow_(pictures.atRow),
      stop_(pictures.stopRequested)
{
}

void Kind::rowStarts(int row, int rows) const
{
    if (atRow_)
        atRow_(row, rows);
}

// Without a callback the answer is false; calling an empty std::function would throw.
bool Kind::stopRequested() const { return stop_ && stop_(); }

std::unique_ptr<Kind> makeKind(int transkind, const Pictures& p)
{
    // The order of directions differs between pairs: 12 is Out and 13 In, but 14 is In and 15 Out.
    switch (transkind) {
    case 1: return magicMorph(p);
    case 2: return fadeOutOrIn(p, true);
    case 3: return fadeOutOrIn(p, false);
    case 4: return magicPhaseEnlarging(p);
    case 5: return wipeDown(p);
    case 6: return wipeRight(p);
    case 7: return circleOrRectangle(p, Shape::Circle, Direction::Out);
    case 8: return circleOrRectangle(p, Shape::Circle, Direction::In);
    case 9: return circleOrRectangle(p, Shape::Rectangle, Direction::Out);
    case 10: return circleOrRectangle(p, Shape::Rectangle, Direction::In);
    case 11: return blinds(p);
    case 12: return cornerOutOrIn(p, Direction::Out);
    case 13: return cornerOutOrIn(p, Direction::In);
    case 14: return spinInOrOut(p, Direction::In);
    case 15: return spinInOrOut(p, Direction::Out);
    case 16: return softenOut(p);
    case 17: return zoomOutOrIn(p, Direction::Out);
    case 18: return zoomOutOrIn(p, Direction::In);
    default: return nullptr;
    }
}

} // namespace transition
