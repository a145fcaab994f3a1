// A slider that also shows a selected span of its range, marked "L" and "R"
// at its ends: the gradient window's stretch slider shows there the part of
// the stretch its two markers bound.
#pragma once

#include <QSlider>

class SelectionSlider : public QSlider {
public:
    explicit SelectionSlider(QWidget* parent = nullptr);

    void setSelection(int start, int end);
    int selectionStart() const { return start_; }
    int selectionEnd() const { return end_; }
    // The x of a value along the groove, in the slider's coordinates.
    int xOf(int value) const;
    // Room for the letters below the groove.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int start_ = 0;
    int end_ = 0;
};
