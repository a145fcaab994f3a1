// The drawing state a metafile's records change (objects, colours, modes,
// the logical-to-device mapping, clipping, saved states) and the figures they
// draw, painted with antialiasing off onto the picture's bitmap. Coordinates
// come in logical units and are mapped to device pixels here.
#pragma once

#include "platform/codecs/metafile/gdiobjects.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace platform::metafile {

enum MapMode { MapText = 1, MapLoMetric = 2, MapHiMetric = 3, MapLoEnglish = 4, MapHiEnglish = 5,
               MapTwips = 6, MapIsotropic = 7, MapAnisotropic = 8 };
enum BackgroundMode { BkTransparent = 1, BkOpaque = 2 };
enum FillMode { FillAlternate = 1, FillWinding = 2 };
enum TextAlignBits : std::uint32_t { AlignUpdateCp = 1, AlignRight = 2, AlignCenter = 6,
                                     AlignBottom = 8, AlignBaseline = 24 };
enum TextOptionBits : std::uint32_t { TextOpaque = 2, TextClipped = 4 };
enum class ArcKind { Arc, Chord, Pie };

// A white picture of the given size, or a null image when the size is out of bounds.
QImage allocateWhitePicture(std::int64_t width, std::int64_t height);
constexpr int kMaxPictureSide = 16384;

class PlaybackCanvas {
public:
    // Device pixel (x, y) lands on picture pixel (x, y) - origin. pixelsPerMm
    // gives the scale of the metric and English map modes.
    PlaybackCanvas(QImage* picture, QPointF origin, double pixelsPerMmX, double pixelsPerMmY);

    void setMapMode(int mode);
    void setWindowOrg(QPointF p) { state_.windowOrg = p; }
    void setWindowExt(QSizeF s);
    void setViewportOrg(QPointF p) { state_.viewportOrg = p; }
    void setViewportExt(QSizeF s);
    QPointF windowOrg() const { return state_.windowOrg; }
    QPointF viewportOrg() const { return state_.viewportOrg; }

    void setTextColour(TColor c) { state_.textColour = c & 0xFFFFFF; }
    void setBackgroundColour(TColor c) { state_.backgroundColour = c & 0xFFFFFF; }
    void setBackgroundMode(int mode);
    void setTextAlign(std::uint32_t align) { state_.textAlign = align; }
    void setFillMode(int mode);

    // Beyond 4096 nested saves a save is refused, as a full device refuses it.
    void save();
    // Negative: that many states back; positive: the state saved with that number.
    void restore(int which);

    void select(const GdiObject& object);
    void intersectClip(const QRectF& logical);
    void resetClip();

    void moveTo(QPointF p) { state_.position = p; }
    void lineTo(QPointF p);
    void polyline(const QPolygonF& points);
    void polylineTo(const QPolygonF& points);
    void polygon(const QPolygonF& points);
    void polyPolygon(const std::vector<QPolygonF>& polygons);
    void polyPolyline(const std::vector<QPolygonF>& polylines);
    // First point, then three points a curve.
    void polyBezier(const QPolygonF& points);
    // Curves from the current position, three points each.
    void polyBezierTo(const QPolygonF& points);
    void rectangle(const QRectF& box);
    void roundRectangle(const QRectF& box, QSizeF corner);
    void ellipse(const QRectF& box);
    void arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind);
    void setPixel(QPointF p, TColor colour);
    // dx, when given, holds each character's advance in logical units.
    void textOut(QPointF reference, const QString& text, std::uint32_t options,
                 std::optional<QRectF> rect, const std::vector<int>& dx);
    // Draws the src part of bitmap into dest combined by the raster operation;
    // operations without a source use the brush.
    void blit(const QRectF& dest, const QImage* bitmap, QRectF src, std::uint32_t rop);

private:
    struct State {
        PenSpec pen;
        BrushSpec brush;
        FontSpec font = FontSpec{0, 0, 400, false, false, false, QStringLiteral("Arial")};
        TColor textColour = colors::black;
        TColor backgroundColour = colors::white;
        int backgroundMode = BkOpaque;
        std::uint32_t textAlign = 0;
        int fillMode = FillAlternate;
        int mapMode = MapText;
        QPointF windowOrg, viewportOrg;
        QSizeF windowExt{1, 1}, viewportExt{1, 1};
        QPointF position;
        std::optional<QRectF> clip; // device pixels
    };

    QPointF scale() const;
    QPointF toDevice(QPointF p) const;
    QPolygonF toDevice(const QPolygonF& points) const;
    QRectF boxToDevice(const QRectF& box) const;
    // The device box of a closed figure, one pixel short of its right and
    // bottom edges, with the pen and brush applied; empty when there is
    // nothing to draw.
    std::optional<QRectF> figureBox(const QRectF& box);
    double toDeviceLength(double logical) const;
    void applyPen();
    void applyBrush();
    void applyClip();
    QFont deviceFont() const;
    void paintPath(const QPainterPath& path, bool fill);

    QPainter painter_;
    double pixelsPerMmX_, pixelsPerMmY_;
    State state_;
    std::vector<State> saved_;
};

} // namespace platform::metafile
