/*
 * Lays items out from left to right and starts a new row when the next one would pass the right
 * edge. The same walk serves for measuring and for placing, so the height reported for a width is
 * the one the rows take up at that width. Empty items, such as hidden widgets, take no room. The
 * layout owns its items and deletes those it still holds when it is destroyed.
 */
#include "platform/ui/flowlayout.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace platform::ui {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

int FlowLayout::count() const
{
    return items_.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // value() gives a null pointer for an index out of range, which is how Qt's loops over a
    // layout find its end.
    return items_.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as the widest item: every other item can go onto a row of its own.
QSize FlowLayout::minimumSize() const
{
    QSize least;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// One row of everything.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // Spacing goes between items only: widths of 50 and 30 with a spacing of 4 make 84.
        width += (width ? spacing_ : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Items keep their preferred size where it fits; a row's items are centred
// on the row's middle line.
int FlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    QList<std::pair<QLayoutItem*, QRect>> row;
    int y = area.y();
    int rowHeight = 0;
    // A row's height is known only when the row is complete, so its boxes wait until then. A box
    // 20 high in a row 30 high moves down by 5.
    const auto finishRow = [&] {
        if (place)
            for (auto& [item, box] : row)
                item->setGeometry(box.translated(0, (rowHeight - box.height()) / 2));
        row.clear();
    };
    int x = area.x();
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // The preferred width is capped at the row's and then raised to the item's minimum, which
        // wins where the two disagree.
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX))
                               .expandedTo(item->minimumSize());
        // The first item of a row stays there however wide it is; otherwise an empty row would
        // open above it. In a width of 100 with a spacing of 4, items 60 and 40 wide would end at
        // 104, so they take two rows.
        if (x > area.x() && x + size.width() > area.x() + area.width()) {
            finishRow();
            x = area.x();
            y += rowHeight + spacing_;
            rowHeight = 0;
        }
        row.append({item, QRect(QPoint(x, y), size)});
        x += size.width() + spacing_;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row has no item after it to close it.
    finishRow();
    const QMargins m = contentsMargins();
    // The top margin is already counted, because y started below it; only the bottom one is added.
    return y + rowHeight - rect.y() + m.bottom();
}

} // namespace platform::ui
