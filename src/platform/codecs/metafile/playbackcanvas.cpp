#include "platform/codecs/metafile/playbackcanvas.h"

#include "platform/codecs/imagelimits.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::metafile {

namespace {

// Glyphs larger than this are drawn as if this size; bigger text only costs
// time, as no picture we make can show it whole.
constexpr double kMaxFontPixels = 4096;

// Saved states past this depth are refused, so a file of nothing but saves
// cannot turn each few bytes into a copy of the whole state.
constexpr std::size_t kMaxSavedStates = 4096;

double snap(double v)
{
    return std::floor(v + 0.5);
}

QPointF snap(QPointF p)
{
    return {snap(p.x()), snap(p.y())};
}

struct RopEffect {
    enum Input { Source, Pattern, Black, White, Invert } input;
    QPainter::CompositionMode mode;
};

// The block operations we play, by the operation's index in its high word.
std::optional<RopEffect> ropEffect(std::uint32_t rop)
{
    switch ((rop >> 16) & 0xFF) {
    case 0xCC: return RopEffect{RopEffect::Source, QPainter::CompositionMode_SourceOver};
    case 0x88: return RopEffect{RopEffect::Source, QPainter::RasterOp_SourceAndDestination};
    case 0xEE: return RopEffect{RopEffect::Source, QPainter::RasterOp_SourceOrDestination};
    case 0x66: return RopEffect{RopEffect::Source, QPainter::RasterOp_SourceXorDestination};
    case 0x33: return RopEffect{RopEffect::Source, QPainter::RasterOp_NotSource};
    case 0x44: return RopEffect{RopEffect::Source, QPainter::RasterOp_SourceAndNotDestination};
    case 0x11: return RopEffect{RopEffect::Source, QPainter::RasterOp_NotSourceAndNotDestination};
    case 0xBB: return RopEffect{RopEffect::Source, QPainter::RasterOp_NotSourceOrDestination};
    case 0xF0: return RopEffect{RopEffect::Pattern, QPainter::CompositionMode_SourceOver};
    case 0x5A: return RopEffect{RopEffect::Pattern, QPainter::RasterOp_SourceXorDestination};
    case 0x55: return RopEffect{RopEffect::Invert, QPainter::RasterOp_NotDestination};
    case 0x00: return RopEffect{RopEffect::Black, QPainter::CompositionMode_SourceOver};
    case 0xFF: return RopEffect{RopEffect::White, QPainter::CompositionMode_SourceOver};
    default: return std::nullopt;
    }
}

Qt::BrushStyle hatchStyle(std::uint32_t hatch)
{
    switch (hatch) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

// Angle of p seen from c, in degrees anticlockwise on the screen.
double screenAngle(QPointF c, QPointF p)
{
    return std::atan2(c.y() - p.y(), p.x() - c.x()) * 180 / std::numbers::pi;
}

} // namespace

QImage allocateWhitePicture(std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return {};
    QImage picture = allocateImage(width, height);
    if (!picture.isNull())
        picture.fill(Qt::white);
    return picture;
}

PlaybackCanvas::PlaybackCanvas(QImage* picture, QPointF origin, double pixelsPerMmX, double pixelsPerMmY)
    : painter_(picture), pixelsPerMmX_(pixelsPerMmX), pixelsPerMmY_(pixelsPerMmY)
{
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                | QPainter::SmoothPixmapTransform,
                            false);
    painter_.setTransform(QTransform::fromTranslate(-origin.x(), -origin.y()));
}

void PlaybackCanvas::setMapMode(int mode)
{
    if (mode < MapText || mode > MapAnisotropic)
        return;
    state_.mapMode = mode;
    if (mode != MapIsotropic && mode != MapAnisotropic) {
        state_.windowExt = {1, 1};
        state_.viewportExt = {1, 1};
    }
}

// Extents are kept only where the map mode lets the metafile choose them; a
// zero extent would map everything to infinity and is refused.
void PlaybackCanvas::setWindowExt(QSizeF s)
{
    if (s.width() != 0 && s.height() != 0 && state_.mapMode >= MapIsotropic)
        state_.windowExt = s;
}

void PlaybackCanvas::setViewportExt(QSizeF s)
{
    if (s.width() != 0 && s.height() != 0 && state_.mapMode >= MapIsotropic)
        state_.viewportExt = s;
}

void PlaybackCanvas::setBackgroundMode(int mode)
{
    if (mode == BkTransparent || mode == BkOpaque)
        state_.backgroundMode = mode;
}

void PlaybackCanvas::setFillMode(int mode)
{
    if (mode == FillAlternate || mode == FillWinding)
        state_.fillMode = mode;
}

void PlaybackCanvas::save()
{
    if (saved_.size() < kMaxSavedStates)
        saved_.push_back(state_);
}

void PlaybackCanvas::restore(int which)
{
    const std::size_t depth = saved_.size();
    std::size_t keep;
    if (which < 0 && std::size_t(-std::int64_t(which)) <= depth)
        keep = depth - std::size_t(-std::int64_t(which));
    else if (which > 0 && std::size_t(which) <= depth)
        keep = std::size_t(which) - 1;
    else
        return;
    state_ = saved_[keep];
    saved_.resize(keep);
    applyClip();
}

void PlaybackCanvas::select(const GdiObject& object)
{
    if (const auto* pen = std::get_if<PenSpec>(&object))
        state_.pen = *pen;
    else if (const auto* brush = std::get_if<BrushSpec>(&object))
        state_.brush = *brush;
    else if (const auto* font = std::get_if<FontSpec>(&object))
        state_.font = *font;
}

void PlaybackCanvas::intersectClip(const QRectF& logical)
{
    const QRectF box = boxToDevice(logical);
    state_.clip = state_.clip ? state_.clip->intersected(box) : box;
    applyClip();
}

void PlaybackCanvas::resetClip()
{
    state_.clip.reset();
    applyClip();
}

QPointF PlaybackCanvas::scale() const
{
    const State& s = state_;
    auto metric = [&](double mmPerUnit) { return QPointF(pixelsPerMmX_ * mmPerUnit, -pixelsPerMmY_ * mmPerUnit); };
    switch (s.mapMode) {
    case MapLoMetric: return metric(0.1);
    case MapHiMetric: return metric(0.01);
    case MapLoEnglish: return metric(0.254);
    case MapHiEnglish: return metric(0.0254);
    case MapTwips: return metric(25.4 / 1440);
    case MapIsotropic:
    case MapAnisotropic: {
        double sx = s.viewportExt.width() / s.windowExt.width();
        double sy = s.viewportExt.height() / s.windowExt.height();
        if (s.mapMode == MapIsotropic) {
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        return {sx, sy};
    }
    default: return {1, 1};
    }
}

QPointF PlaybackCanvas::toDevice(QPointF p) const
{
    const QPointF k = scale();
    const QPointF d = p - state_.windowOrg;
    return snap(QPointF(d.x() * k.x(), d.y() * k.y()) + state_.viewportOrg);
}

QPolygonF PlaybackCanvas::toDevice(const QPolygonF& points) const
{
    QPolygonF out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out.append(toDevice(p));
    return out;
}

QRectF PlaybackCanvas::boxToDevice(const QRectF& box) const
{
    return QRectF(toDevice(box.topLeft()), toDevice(box.bottomRight())).normalized();
}

double PlaybackCanvas::toDeviceLength(double logical) const
{
    return std::abs(logical * scale().x());
}

void PlaybackCanvas::applyPen()
{
    const PenSpec& spec = state_.pen;
    const std::uint32_t style = spec.style & PenStyleMask;
    if (style == PenNull) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    const double width = toDeviceLength(spec.width);
    const bool thin = width < 1.5;
    QPen pen(toQColor(spec.colour), thin ? 0 : width);
    if (thin) {
        // A one-pixel line leaves out its last pixel, and only these pens are dashed.
        pen.setCapStyle(Qt::FlatCap);
        switch (style) {
        case PenDash: pen.setDashPattern({18, 6}); break;
        case PenDot: pen.setDashPattern({3, 3}); break;
        case PenDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
        case PenDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    } else {
        const std::uint32_t cap = spec.style & PenCapMask, join = spec.style & PenJoinMask;
        pen.setCapStyle(cap == PenCapSquare ? Qt::SquareCap : cap == PenCapFlat ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(join == PenJoinBevel ? Qt::BevelJoin : join == PenJoinMiter ? Qt::MiterJoin : Qt::RoundJoin);
    }
    painter_.setPen(pen);
    painter_.setBackgroundMode(state_.backgroundMode == BkOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(toQColor(state_.backgroundColour));
}

void PlaybackCanvas::applyBrush()
{
    const BrushSpec& spec = state_.brush;
    const QColor colour = toQColor(spec.colour);
    switch (spec.kind) {
    case BrushNull: painter_.setBrush(Qt::NoBrush); break;
    case BrushHatched: painter_.setBrush(QBrush(colour, hatchStyle(spec.hatch))); break;
    case BrushPattern:
    case BrushDibPattern:
    case BrushDibPatternPt:
        painter_.setBrush(spec.pattern.isNull() ? QBrush(colour) : QBrush(spec.pattern));
        break;
    default: painter_.setBrush(colour); break;
    }
    painter_.setBackgroundMode(state_.backgroundMode == BkOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(toQColor(state_.backgroundColour));
}

void PlaybackCanvas::applyClip()
{
    if (state_.clip)
        painter_.setClipRect(*state_.clip);
    else
        painter_.setClipping(false);
}

void PlaybackCanvas::paintPath(const QPainterPath& path, bool fill)
{
    applyPen();
    if (fill)
        applyBrush();
    else
        painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void PlaybackCanvas::lineTo(QPointF p)
{
    polyline(QPolygonF({state_.position, p}));
    state_.position = p;
}

void PlaybackCanvas::polyline(const QPolygonF& points)
{
    if (points.size() < 2)
        return;
    applyPen();
    painter_.drawPolyline(toDevice(points));
}

void PlaybackCanvas::polylineTo(const QPolygonF& points)
{
    if (points.isEmpty())
        return;
    polyline(QPolygonF({state_.position}) + points);
    state_.position = points.last();
}

void PlaybackCanvas::polygon(const QPolygonF& points)
{
    polyPolygon({points});
}

void PlaybackCanvas::polyPolygon(const std::vector<QPolygonF>& polygons)
{
    QPainterPath path;
    path.setFillRule(state_.fillMode == FillWinding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const QPolygonF& p : polygons)
        if (p.size() >= 2)
            path.addPolygon(toDevice(p)), path.closeSubpath();
    paintPath(path, true);
}

void PlaybackCanvas::polyPolyline(const std::vector<QPolygonF>& polylines)
{
    for (const QPolygonF& p : polylines)
        polyline(p);
}

void PlaybackCanvas::polyBezier(const QPolygonF& points)
{
    if (points.size() < 4)
        return;
    QPainterPath path(toDevice(points[0]));
    for (qsizetype i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(toDevice(points[i]), toDevice(points[i + 1]), toDevice(points[i + 2]));
    paintPath(path, false);
}

void PlaybackCanvas::polyBezierTo(const QPolygonF& points)
{
    if (points.size() < 3)
        return;
    polyBezier(QPolygonF({state_.position}) + points);
    state_.position = points[(points.size() / 3) * 3 - 1];
}

std::optional<QRectF> PlaybackCanvas::figureBox(const QRectF& box)
{
    QRectF d = boxToDevice(box);
    if (d.width() < 1 || d.height() < 1)
        return std::nullopt;
    // The outline runs on the box's first and last pixels; with no pen the
    // fill stops one pixel short of the right and bottom edges.
    d.adjust(0, 0, -1, -1);
    applyPen();
    applyBrush();
    return d;
}

void PlaybackCanvas::rectangle(const QRectF& box)
{
    std::optional<QRectF> figure = figureBox(box);
    if (!figure)
        return;
    QRectF& d = *figure;
    if ((state_.pen.style & PenStyleMask) == PenInsideFrame) {
        const double half = std::floor(painter_.pen().widthF() / 2);
        d.adjust(half, half, -half, -half);
    }
    painter_.drawRect(d);
}

void PlaybackCanvas::roundRectangle(const QRectF& box, QSizeF corner)
{
    const std::optional<QRectF> d = figureBox(box);
    if (!d)
        return;
    const QPointF k = scale();
    painter_.drawRoundedRect(*d, std::abs(corner.width() * k.x()) / 2, std::abs(corner.height() * k.y()) / 2);
}

void PlaybackCanvas::ellipse(const QRectF& box)
{
    if (const std::optional<QRectF> d = figureBox(box))
        painter_.drawEllipse(*d);
}

void PlaybackCanvas::arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind)
{
    QRectF d = boxToDevice(box);
    if (d.width() < 1 || d.height() < 1)
        return;
    d.adjust(0, 0, -1, -1);
    const QPointF c = d.center();
    const double from = screenAngle(c, toDevice(start));
    double span = screenAngle(c, toDevice(end)) - from;
    while (span <= 0)
        span += 360;
    const int a = int(std::lround(from * 16)), s = int(std::lround(span * 16));
    applyPen();
    if (kind == ArcKind::Arc) {
        painter_.setBrush(Qt::NoBrush);
        painter_.drawArc(d, a, s);
        return;
    }
    applyBrush();
    if (kind == ArcKind::Chord)
        painter_.drawChord(d, a, s);
    else
        painter_.drawPie(d, a, s);
}

void PlaybackCanvas::setPixel(QPointF p, TColor colour)
{
    painter_.fillRect(QRectF(toDevice(p), QSizeF(1, 1)), toQColor(colour & 0xFFFFFF));
}

QFont PlaybackCanvas::deviceFont() const
{
    const FontSpec& spec = state_.font;
    QFont font(spec.face.isEmpty() ? QStringLiteral("Arial") : spec.face);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(QFont::Weight(std::clamp(spec.weight == 0 ? 400 : spec.weight, 100, 900)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    double pixels = spec.height == 0 ? 12 : std::abs(spec.height * scale().y());
    pixels = std::clamp(pixels, 1.0, kMaxFontPixels);
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    if (spec.height > 0) {
        // A positive height is the whole cell, leading included.
        const double cell = QFontMetricsF(font).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, int(std::lround(pixels * pixels / cell))));
    }
    return font;
}

void PlaybackCanvas::textOut(QPointF reference, const QString& text, std::uint32_t options,
                             std::optional<QRectF> rect, const std::vector<int>& dx)
{
    const bool updateCp = state_.textAlign & AlignUpdateCp;
    const QPointF origin = toDevice(updateCp ? state_.position : reference);
    const QFont font = deviceFont();
    const QFontMetricsF metrics(font);
    const double sx = std::abs(scale().x());

    std::vector<double> advances;
    double total = 0;
    const bool spaced = !dx.empty() && dx.size() >= std::size_t(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        advances.push_back(spaced ? dx[std::size_t(i)] * sx : metrics.horizontalAdvance(text.at(i)));
        if (spaced)
            total += advances.back();
    }
    if (!spaced)
        total = metrics.horizontalAdvance(text);

    painter_.save();
    if (rect) {
        const QRectF box = boxToDevice(*rect);
        if (options & TextOpaque)
            painter_.fillRect(box, toQColor(state_.backgroundColour));
        if (options & TextClipped)
            painter_.setClipRect(box, Qt::IntersectClip);
    }
    const std::uint32_t horizontal = state_.textAlign & AlignCenter;
    const std::uint32_t vertical = state_.textAlign & AlignBaseline;
    const double x0 = horizontal == AlignCenter ? -total / 2 : horizontal == AlignRight ? -total : 0;
    const double baseline = vertical == AlignBaseline ? 0 : vertical == AlignBottom ? -metrics.descent()
                                                                                     : metrics.ascent();
    painter_.translate(origin);
    painter_.rotate(-state_.font.escapement / 10.0);
    if (state_.backgroundMode == BkOpaque)
        painter_.fillRect(QRectF(x0, baseline - metrics.ascent(), total, metrics.ascent() + metrics.descent()),
                          toQColor(state_.backgroundColour));
    painter_.setFont(font);
    painter_.setPen(toQColor(state_.textColour));
    if (spaced) {
        double x = x0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            painter_.drawText(QPointF(x, baseline), QString(text.at(i)));
            x += advances[std::size_t(i)];
        }
    } else {
        painter_.drawText(QPointF(x0, baseline), text);
    }
    painter_.restore();

    if (updateCp && sx > 0) {
        const double logicalAdvance = (horizontal == AlignRight ? -total : horizontal == AlignCenter ? 0 : total) / sx;
        state_.position.rx() += std::copysign(logicalAdvance, scale().x());
    }
}

void PlaybackCanvas::blit(const QRectF& dest, const QImage* bitmap, QRectF src, std::uint32_t rop)
{
    const std::optional<RopEffect> effect = ropEffect(rop);
    if (!effect)
        return;
    const QPointF a = toDevice(dest.topLeft()), b = toDevice(dest.bottomRight());
    const QRectF target = QRectF(a, b).normalized();
    if (target.isEmpty())
        return;
    painter_.save();
    painter_.setCompositionMode(effect->mode);
    switch (effect->input) {
    case RopEffect::Source: {
        if (!bitmap || bitmap->isNull())
            break;
        src = src.normalized().intersected(QRectF(bitmap->rect()));
        if (src.isEmpty())
            break;
        const QImage part = bitmap->copy(src.toRect()).mirrored(b.x() < a.x(), b.y() < a.y());
        painter_.drawImage(target, part);
        break;
    }
    case RopEffect::Pattern:
        applyBrush();
        painter_.fillRect(target, painter_.brush());
        break;
    case RopEffect::Black: painter_.fillRect(target, Qt::black); break;
    case RopEffect::White:
    case RopEffect::Invert: painter_.fillRect(target, Qt::white); break;
    }
    painter_.restore();
}

} // namespace platform::metafile
