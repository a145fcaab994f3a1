// The "Morf Shapes" window: a standard shape of a chosen size into which the
// stored area is morphed and then pasted.
#pragma once

#include <QWidget>

class PageArea;
class PaintTools;
class QPushButton;
class QSpinBox;

namespace platform {
class ImageControl;
}

// A clickable sample of one shape, painted in its fill colour.
class ShapeButton : public QWidget {
    Q_OBJECT
public:
    ShapeButton(int kind, QWidget* parent);
    void setFill(const QColor& colour);
    QColor fill() const { return fill_; }

signals:
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int kind_;
    QColor fill_ = Qt::white;
};

class MorfShapesWindow : public QWidget {
    Q_OBJECT
public:
    MorfShapesWindow(PaintTools& tools, PageArea& page, QWidget* parent = nullptr);

    int shapekind = 0;

    // Draws shape kind (1 rectangle, 2 rounded rectangle, 3 circle, 4
    // ellipse) in dark red on white into shapePicture and marks its button.
    void drawShape(int kind);
    void chooseShape(int kind);
    void morfIntoShape();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PaintTools& tools_;
    PageArea& pageArea_;
    QSpinBox* widthSpin = nullptr;
    QSpinBox* heightSpin = nullptr;
    platform::ImageControl* shapePicture = nullptr; // hidden: the shape drawn
    ShapeButton* rectangleShape = nullptr;
    ShapeButton* roundedRectangleShape = nullptr;
    ShapeButton* circleShape = nullptr;
    ShapeButton* ellipseShape = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
