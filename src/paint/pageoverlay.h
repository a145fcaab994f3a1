// A see-through layer over the page that shows the rubber band of a figure
// being dragged. The band inverts what lies under it on screen but never
// touches the page bitmap, so nothing of it can stay in the picture.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class PageOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Band { None, Line, Rectangle, RoundRect, Ellipse };

    // Covers `page` and follows its size; mouse events pass through to it.
    explicit PageOverlay(QWidget* page);

    void showBand(Band kind, QPoint from, QPoint to);
    void hideBand();

    // The edges of an outline being clicked, through the points in order.
    void setOutline(const QList<QPoint>& points);
    void clearOutline();
    const QList<QPoint>& outline() const { return outline_; }

    // A frame drawn round the page pixels of `inside` (the zoom spot's square,
    // the pixel mover's box).
    void setFrame(const QRect& inside);
    void clearFrame();
    QRect frame() const { return frame_; }

    Band band() const { return band_; }
    QPoint bandFrom() const { return from_; }
    QPoint bandTo() const { return to_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Band band_ = Band::None;
    QPoint from_, to_;
    QList<QPoint> outline_;
    QRect frame_;
};
