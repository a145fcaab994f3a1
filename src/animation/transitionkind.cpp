#include "animation/transitionkind.h"

#include "platform/raster/bitmap.h"

namespace transition {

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

bool Kind::stopRequested() const { return stop_ && stop_(); }

std::unique_ptr<Kind> makeKind(int transkind, const Pictures& p)
{
    switch (transkind) {
    case 1: return magicbutClick(p);
    case 2: return fades(p, true);
    case 3: return fades(p, false);
    case 4: return zoomsoftout(p);
    case 5: return wipedown(p);
    case 6: return wipeacross(p);
    case 7: return CircRectout(p, Shape::Circle, Direction::Out);
    case 8: return CircRectout(p, Shape::Circle, Direction::In);
    case 9: return CircRectout(p, Shape::Rectangle, Direction::Out);
    case 10: return CircRectout(p, Shape::Rectangle, Direction::In);
    case 11: return blinds(p);
    case 12: return cornerinout(p, Direction::Out);
    case 13: return cornerinout(p, Direction::In);
    case 14: return rotateit(p, Direction::In);
    case 15: return rotateit(p, Direction::Out);
    case 16: return softenit(p);
    case 17: return zoomit(p, Direction::Out);
    case 18: return zoomit(p, Direction::In);
    default: return nullptr;
    }
}

} // namespace transition
