// The paste positioner's stamp: the pasted picture brought to the size asked
// for and drawn onto the browser picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace pastestamp {

// paste stretched to size. Shrinking in either direction merges pixels so
// that dark ones survive (thin dark lines do not vanish); otherwise rows and
// columns are repeated or dropped without blending. Null for an empty size.
QImage stampSized(const QImage& paste, QSize size);

// Draws paste onto picture with its top-left corner at `at`; the parts off the
// picture are left out. While transparent, the pixels of the colour of the
// paste's bottom-left pixel are not drawn.
void stampOnto(QImage& picture, QPoint at, const QImage& paste, bool transparent);

} // namespace pastestamp
