// One colour swatch: a small framed square in the colour that its set holds
// at its place, reporting mouse-ups like the program's other controls.
#pragma once

#include "controls/clickablecontrol.h"

class SwatchColors;

class SwatchControl : public ClickableControl {
    Q_OBJECT
public:
    SwatchControl(const SwatchColors& colors, int index, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(12, 12); }
    QSize minimumSizeHint() const override { return QSize(8, 8); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SwatchColors& colors_;
    int index_;
};
