// One pass of the moving modes: a picture of one list blended i/count of the
// way into the next picture of the other list, by the magic morph's colour
// rule. The result has the From picture's size; where the Into picture is
// smaller, the From picture shows unchanged.
#pragma once

#include <QImage>
#include <functional>

namespace inbetween {

// Called before each row (from 0) with the number of rows.
using PassRowHook = std::function<void(int row, int rows)>;

QImage passBlend(const QImage& from, const QImage& into, int i, int count, const PassRowHook& atRow = {});

} // namespace inbetween
