// The dotted frame over the picture view: the rubber band of a crop or zoom
// being dragged, or the frame around a picture pasted onto the view. It lies
// on top of the picture and is never drawn into it.
#pragma once

#include <QWidget>

class SelectionFrame : public QWidget {
    Q_OBJECT
public:
    explicit SelectionFrame(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
