// The "Morf Shapes" window: a standard shape of a chosen size into which the
// stored area is morphed and then pasted.
#pragma once

#include <QWidget>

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
    explicit MorfShapesWindow(QWidget* parent = nullptr);

    QSpinBox* SpinEdit1 = nullptr; // width
    QSpinBox* SpinEdit2 = nullptr; // height
    platform::ImageControl* Image1 = nullptr; // hidden: the shape drawn
    ShapeButton* Shape1 = nullptr; // rectangle
    ShapeButton* Shape2 = nullptr; // rounded rectangle
    ShapeButton* Shape3 = nullptr; // circle
    ShapeButton* Shape4 = nullptr; // ellipse
    QPushButton* BitBtn1 = nullptr; // "OK"
    QPushButton* BitBtn2 = nullptr; // "Cancel"
    int shapekind = 0;

    // Draws shape kind (1 rectangle, 2 rounded rectangle, 3 circle, 4
    // ellipse) in dark red on white into Image1 and marks its button.
    void doshape(int kind);
    void shapeClick(int kind);
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
};
