// What the Animation Manager's number boxes and progress bars make of their
// input: the delay box, the GIF repeat box and the two progress rules.
#pragma once

#include <QString>

// The delay box's value, 2..10000; a text that is not all digits counts as 0
// and so gives 2. (The frame delay spin edit then keeps it within 20..1000.)
int clampedDelayBox(const QString& text);

// The repeat box read as a number: leading blanks skipped, digits up to the
// first other character, none giving 0; a count beyond the GIF's 16 bits is
// held at 65535 (wrapping could make it 0, which plays for ever).
int gifRepeatCount(const QString& text);

// The GIF maker's bar: ten at a time, each time the entry index passes
// another tenth of the entries.
class TenthsProgress {
public:
    explicit TenthsProgress(int entries);
    // Before entry i (0, 1, ...): what to add to the bar, 0 or 10.
    int before(int i);

private:
    int step_;
    int threshold_;
};

// Resize All's bar: for more than a hundred entries one point each hundredth
// of the entries, else 100/n points whenever the index passes another 100/n.
class ResizeProgress {
public:
    explicit ResizeProgress(int entries);
    int before(int i);

private:
    double step_;
    double threshold_;
    int amount_;
};
