// The part of a bitmap a zoom view shows: a rectangle kept at least 10 pixels
// wide and high and inside the bitmap, moved by its centre and sized from a
// zoom factor in percent against the view's size. Bitmaps smaller than 10
// pixels keep the rectangle inside them rather than at the minimum size.
#pragma once

#include <QSize>

class ZoomRect {
public:
    // The rectangle shown before any bitmap is given.
    ZoomRect();

    // A new bitmap (empty for none): the rectangle becomes the whole bitmap.
    void reset(QSize bitmapSize);
    bool hasImage() const { return !bitmap_.isEmpty(); }

    int top() const { return v_.lo; }
    int left() const { return h_.lo; }
    int bottom() const { return v_.hi; }
    int right() const { return h_.hi; }
    int xCenter() const { return (h_.lo + h_.hi) / 2; }
    int yCenter() const { return (v_.lo + v_.hi) / 2; }

    // Each setter does nothing without a bitmap; each returns whether the
    // rectangle changed.
    bool setTop(int v);
    bool setLeft(int v);
    bool setBottom(int v);
    bool setRight(int v);
    bool setXCenter(int v);
    bool setYCenter(int v);

    // Percent the bitmap is enlarged by when its rectangle fills a view of
    // viewSize; 100 without a bitmap.
    int zoomValue(QSize viewSize) const;
    // 0 shows the whole bitmap; otherwise the rectangle is sized so the view
    // shows it at about z percent, around the present centre pushed inward.
    bool setZoomValue(int z, QSize viewSize);

    struct Span {
        int lo = 0;
        int hi = 0;
        bool operator==(const Span&) const = default;
    };

private:
    QSize bitmap_;
    Span h_;
    Span v_;
};
