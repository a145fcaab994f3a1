// A paragraph's indents as the editors' ruler and commands see them, in points:
// the first line's indent from the left edge, the other lines' indent from the
// first line's, and the right indent. The document holds them in pixels as a
// left margin for every line and a first-line offset from it.
#pragma once

class QTextBlockFormat;

namespace platform {

struct ParagraphIndents {
    double first = 0;
    double left = 0; // from the first line's indent
    double right = 0;
    bool operator==(const ParagraphIndents&) const = default;
};

// Read to the twentieth of a point (the twip a file holds), so what was set
// reads back the same.
ParagraphIndents indentsOf(const QTextBlockFormat& format);
void setIndents(QTextBlockFormat& format, const ParagraphIndents& indents);

} // namespace platform
