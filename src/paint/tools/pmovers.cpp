/*
 * Shifts a box of page pixels by one step: the code becomes an offset, the part on the page is
 * copied out, and that copy is written back at the offset.
 */
#include "paint/tools/pmovers.h"

#include <QRect>
#include <cstring>

#include "paint/tools/toolcodes.h"

namespace pmovers {

QPoint stepOf(int code)
{
    switch (code) {
    case 101: return {1, 0};
    case 102: return {-1, 0};
    case 103: return {0, -1};
    case 104: return {0, 1};
    case 105: return {-1, 1};
    case 106: return {1, 1};
    case 107: return {-1, -1};
    case 108: return {1, -1};
    default: return {0, 0};
    }
}

void MoveBox(QImage& page, QImage& backup, int x, int y, int code, int w, int h)
{
    const QRect box = QRect(x, y, w, h).intersected(page.rect());
    if (box.isEmpty() || !toolcodes::isMover(code))
        return;
    // Taken before any write, because source and target overlap.
    backup = page.copy(box);
    const QRect target = box.translated(stepOf(code));
    const QRect onPage = target.intersected(page.rect());
    if (onPage.isEmpty())
        return;
    // Skips what would land off the page: a box at x = 0 moved left has target.left() -1 and
    // onPage.left() 0, so sx is 1.
    const int sx = onPage.left() - target.left(), sy = onPage.top() - target.top();
    const qsizetype bytes = qsizetype(onPage.width()) * 4;
    for (int row = 0; row < onPage.height(); ++row) {
        const uchar* from = backup.constScanLine(sy + row) + sx * 4;
        std::memcpy(page.scanLine(onPage.top() + row) + onPage.left() * 4, from, bytes);
    }
}

} // namespace pmovers
