/*
 * For each row of the mask, finds where the polygon's edges cross the line through the pixel
 * centres, sorts those crossings and marks the spans between successive pairs.
 */
#include "platform/raster/polygonfill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

void markPolygonInterior(FigureMask& mask, const QList<QPoint>& points)
{
    const QRect area = mask.area();
    const qsizetype n = points.size();
    if (area.isEmpty() || n < 3)
        return;
    std::vector<double> crossings;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (qsizetype i = 0; i < n; ++i) {
            const QPoint& p = points[i];
            const QPoint& q = points[(i + 1) % n];
            if (p.y() == q.y())
                continue;
            const double y0 = std::min(p.y(), q.y()), y1 = std::max(p.y(), q.y());
            if (yc < y0 || yc >= y1)
                continue;
            // The differences are taken in 64 bits, as far-apart corners would overflow an int.
            crossings.push_back(p.x() + (yc - p.y()) * double(qint64(q.x()) - p.x()) /
                                            double(qint64(q.y()) - p.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        // Rounds to the first centre at or right of a crossing: 1.5 and 3.2 give [1, 3), pixels 1
        // and 2.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            mask.markBrushSpan(y, qint64(std::ceil(crossings[k] - 0.5)),
                               qint64(std::ceil(crossings[k + 1] - 0.5)));
    }
}

} // namespace platform
