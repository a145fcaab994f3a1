// The ruler over the rich-text pane: a strip that draws its caption as tick
// marks, and the triangles that mark a paragraph's indents on it.
#pragma once

#include <QWidget>

class RulerPanel : public QWidget {
    Q_OBJECT
public:
    explicit RulerPanel(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
};

// A 9-pixel triangle: pointing down for the first-line indent at the top of
// the ruler, up for the left and right indents at its bottom. It reports the
// mouse in its own coordinates; a double click counts as a press.
class RulerMarker : public QWidget {
    Q_OBJECT
public:
    enum class Points { Down, Up };
    RulerMarker(Points points, QWidget* parent);

signals:
    void pressed(int x);
    void moved(int x);
    void released(int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Points points_;
};
