// Base of the program's own controls: a widget that reports clicks and mouse
// presses, moves and releases the way the windows expect to receive them, so a
// window can connect to them as it would to any control's events.
#pragma once

#include <QPoint>
#include <QWidget>

class ClickableControl : public QWidget {
    Q_OBJECT
public:
    explicit ClickableControl(QWidget* parent = nullptr);

signals:
    // A left press and release both inside the control.
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};
