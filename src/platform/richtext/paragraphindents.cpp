/*
 * Converts between a text block's pixel margins and indents in points; both functions must keep to
 * the same split of the left margin.
 */
#include "platform/richtext/paragraphindents.h"

#include <QTextBlockFormat>

#include <cmath>

#include "platform/richtext.h"

namespace platform {

namespace {

double points(double pixels)
{
    return std::round(pixels / kPixelsPerPoint * 20.0) / 20.0;
}

} // namespace

ParagraphIndents indentsOf(const QTextBlockFormat& format)
{
    return {points(format.leftMargin() + format.textIndent()), points(-format.textIndent()),
            points(format.rightMargin())};
}

void setIndents(QTextBlockFormat& format, const ParagraphIndents& indents)
{
    // First 9 and left 3 give a 16 pixel margin and a text indent of -4.
    format.setLeftMargin((indents.first + indents.left) * kPixelsPerPoint);
    format.setTextIndent(-indents.left * kPixelsPerPoint);
    format.setRightMargin(indents.right * kPixelsPerPoint);
}

} // namespace platform
