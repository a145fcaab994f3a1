// A grid of the sixteen basic colours: a left click picks the foreground
// colour, a right click the background colour.
#pragma once

#include <QWidget>

#include "platform/raster/tcolor.h"

class ColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit ColorGrid(QWidget* parent = nullptr);

    platform::TColor foregroundColor() const { return colours_[fore_]; }
    platform::TColor backgroundColor() const { return colours_[back_]; }
    // The colour of the cell under a point, or -1 off the cells.
    int cellAt(QPoint p) const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect cellRect(int index) const;

    static constexpr int kColumns = 8, kRows = 2;
    platform::TColor colours_[kColumns * kRows];
    int fore_ = 0;  // black
    int back_ = 15; // white
};
