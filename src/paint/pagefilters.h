// Whole-page pixel filters on a bitmap: edge softening of the page or of the
// area a capture placed, and the one-step darken and lighten.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>

using RowHook = std::function<void(int row)>;

// Softens colour edges: each non-white pixel (as the page was before) takes
// midpoint-like steps (strength 32 of 64, taken within 0..63) with its
// neighbours, left to right and top to bottom, every step reading what
// earlier steps wrote. Nothing
// within one pixel of the border changes. With area set, only rows and
// columns around `at` .. `at` + areaSize are worked. atRow, when given, is
// called at the start of each row.
void softenEdges(QImage& page, int strength, const QPoint* areaAt, QSize areaSize, const RowHook& atRow = {});

// Every pixel, white included, 8 lighter (or darker) in each channel, kept
// within 0..255.
void lightenOrDarken(QImage& page, bool lighten, const RowHook& atRow = {});
