/*
 * Keeps two half-open spans, one across and one down, that together mark the visible part of a
 * bitmap. The edge, centre and zoom setters change a span through the helpers below, which hold it
 * to the minimum length and to the bitmap. Their answer comes from comparing the span before and
 * after, because a limit can undo a request entirely.
 */
#include "controls/zoomrect.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MinSpan = 10;

// The high edge stays put and the low one gives way: with hi 100, asking for 95 gives 90. The
// clamp to 0 comes last, so on a tiny bitmap the span falls short of MinSpan rather than leaving
// the bitmap.
void setLow(ZoomRect::Span& s, int v)
{
    s.lo = v;
    if (s.hi - v < MinSpan)
        s.lo = s.hi - MinSpan;
    s.lo = std::max(0, s.lo);
}

void setHigh(ZoomRect::Span& s, int v, int size)
{
    s.hi = std::min(v, size);
    if (s.hi - s.lo < MinSpan)
        s.hi = s.lo + MinSpan;
    // Needed again because the minimum may have pushed the edge out: on a bitmap of 6 with lo 0,
    // asking for 3 gives 10, then 6.
    s.hi = std::min(s.hi, size);
}

void setCentre(ZoomRect::Span& s, int v, int size)
{
    // Moves the span without changing its length. For 20..60 on a bitmap of 100, centre 95 asks
    // for a shift of 55, which is cut to 40 and gives 60..100.
    int d = v - (s.lo + s.hi) / 2;
    d = std::min(d, size - s.hi);
    d = std::max(d, -s.lo);
    s.lo += d;
    s.hi += d;
}

// Places a span of length n around the present centre, pushed inward so it
// stays on the bitmap.
void placeSpan(ZoomRect::Span& s, int n, int size)
{
    // Halving drops an odd pixel, so n 41 gives a span of 40. For 80..100 on a bitmap of 100, n 40
    // moves the centre from 90 to 80 and gives 60..100.
    const int half = n / 2;
    int c = std::max((s.lo + s.hi) / 2, half);
    if (c + half > size)
        c = size - half;
    s.lo = std::max(0, c - half);
    s.hi = std::min(size, c + half);
    // A one-pixel bitmap halves to nothing; the view needs something to divide by.
    if (s.hi <= s.lo) {
        s.lo = std::min(s.lo, size - 1);
        s.hi = s.lo + 1;
    }
}

int spanForZoom(int viewExtent, int z)
{
    // A view of 160 at 200 percent shows 80 bitmap pixels. z must not be 0, which setZoomValue
    // handles beforehand.
    return static_cast<int>(std::trunc(viewExtent / (z / 100.0)));
}

} // namespace

ZoomRect::ZoomRect()
{
    reset(QSize());
}

void ZoomRect::reset(QSize bitmapSize)
{
    bitmap_ = bitmapSize.isEmpty() ? QSize() : bitmapSize;
    if (hasImage()) {
        h_ = {0, bitmap_.width()};
        v_ = {0, bitmap_.height()};
    } else {
        // Keeps the spans from being empty while there is no bitmap.
        h_ = {0, MinSpan};
        v_ = {0, MinSpan};
    }
}

bool ZoomRect::setTop(int v)
{
    if (!hasImage() || v == v_.lo)
        return false;
    const Span old = v_;
    setLow(v_, v);
    return v_ != old;
}

bool ZoomRect::setLeft(int v)
{
    if (!hasImage() || v == h_.lo)
        return false;
    const Span old = h_;
    setLow(h_, v);
    return h_ != old;
}

bool ZoomRect::setBottom(int v)
{
    if (!hasImage() || v == v_.hi)
        return false;
    const Span old = v_;
    setHigh(v_, v, bitmap_.height());
    return v_ != old;
}

bool ZoomRect::setRight(int v)
{
    if (!hasImage() || v == h_.hi)
        return false;
    const Span old = h_;
    setHigh(h_, v, bitmap_.width());
    return h_ != old;
}

bool ZoomRect::setXCenter(int v)
{
    if (!hasImage())
        return false;
    const Span old = h_;
    setCentre(h_, v, bitmap_.width());
    return h_ != old;
}

bool ZoomRect::setYCenter(int v)
{
    if (!hasImage())
        return false;
    const Span old = v_;
    setCentre(v_, v, bitmap_.height());
    return v_ != old;
}

int ZoomRect::zoomValue(QSize viewSize) const
{
    if (!hasImage())
        return 100;
    const double across = viewSize.width() / double(h_.hi - h_.lo);
    const double down = viewSize.height() / double(v_.hi - v_.lo);
    // The two directions are averaged: a 160 by 160 view of an 80 by 40 rectangle enlarges by 2
    // and 4, giving 300.
    return static_cast<int>(std::trunc((across + down) / 2 * 100));
}

bool ZoomRect::setZoomValue(int z, QSize viewSize)
{
    if (!hasImage())
        return false;
    const Span oldH = h_;
    const Span oldV = v_;
    if (z == 0) {
        reset(bitmap_);
    } else {
        // Width and height apply their limits in opposite orders; it only shows
        // on bitmaps under 10 pixels, where the span is then kept on the bitmap.
        int w = std::min(spanForZoom(viewSize.width(), z), bitmap_.width());
        w = std::max(w, MinSpan);
        placeSpan(h_, w, bitmap_.width());
        int h = std::max(spanForZoom(viewSize.height(), z), MinSpan);
        h = std::min(h, bitmap_.height());
        placeSpan(v_, h, bitmap_.height());
    }
    return h_ != oldH || v_ != oldV;
}
