#include "platform/codecs/metafile/emfreader.h"

#include "platform/codecs/filebytes.h"
#include "platform/codecs/metafile/playbackcanvas.h"
#include "platform/codecs/metafile/recorddib.h"
#include "platform/codecs/metafile/recordview.h"

#include <cmath>

namespace platform {

using namespace metafile;

namespace {

enum EmfRecord : std::uint32_t {
    EmrHeader = 1, EmrPolyBezier = 2, EmrPolygon = 3, EmrPolyline = 4, EmrPolyBezierTo = 5,
    EmrPolylineTo = 6, EmrPolyPolyline = 7, EmrPolyPolygon = 8, EmrSetWindowExt = 9,
    EmrSetWindowOrg = 10, EmrSetViewportExt = 11, EmrSetViewportOrg = 12, EmrEof = 14,
    EmrSetPixel = 15, EmrSetMapMode = 17, EmrSetBkMode = 18, EmrSetPolyFillMode = 19,
    EmrSetTextAlign = 22, EmrSetTextColor = 24, EmrSetBkColor = 25, EmrMoveTo = 27,
    EmrIntersectClipRect = 30, EmrSaveDc = 33, EmrRestoreDc = 34, EmrSelectObject = 37,
    EmrCreatePen = 38, EmrCreateBrush = 39, EmrDeleteObject = 40, EmrEllipse = 42,
    EmrRectangle = 43, EmrRoundRect = 44, EmrArc = 45, EmrChord = 46, EmrPie = 47, EmrLineTo = 54,
    EmrExtSelectClipRgn = 75, EmrBitBlt = 76, EmrStretchBlt = 77, EmrStretchDibits = 81,
    EmrCreateFont = 82, EmrTextOutA = 83, EmrTextOutW = 84, EmrPolyBezier16 = 85, EmrPolygon16 = 86,
    EmrPolyline16 = 87, EmrPolyBezierTo16 = 88, EmrPolylineTo16 = 89, EmrPolyPolyline16 = 90,
    EmrPolyPolygon16 = 91, EmrCreateDibPatternBrush = 94, EmrExtCreatePen = 95,
};

constexpr std::size_t kHeaderSize = 88;
constexpr std::uint32_t kSignature = 0x464D4520;
constexpr std::uint32_t kStockBit = 0x80000000u;
constexpr std::uint32_t kRegionCopy = 5;
constexpr double kDefaultPixelsPerMm = 96 / 25.4;

QPointF pointAt(const RecordView& r, std::size_t offset)
{
    return QPointF(r.i32(offset), r.i32(offset + 4));
}

QRectF boxAt(const RecordView& r, std::size_t offset)
{
    return QRectF(pointAt(r, offset), pointAt(r, offset + 8));
}

// count points from offset, 16-bit pairs when small.
QPolygonF pointsAt(const RecordView& r, std::size_t offset, std::uint32_t count, bool small)
{
    const std::size_t each = small ? 4 : 8;
    QPolygonF points;
    if (!r.has(offset, std::size_t(count) * each))
        return points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + i * each;
        points.append(small ? QPointF(r.i16(at), r.i16(at + 2)) : pointAt(r, at));
    }
    return points;
}

std::vector<QPolygonF> polyPointsAt(const RecordView& r, bool small)
{
    const std::uint32_t polygons = r.u32(24), total = r.u32(28);
    std::vector<QPolygonF> out;
    if (!r.has(32, std::size_t(polygons) * 4))
        return out;
    const std::size_t firstPoint = 32 + std::size_t(polygons) * 4;
    if (!r.has(firstPoint, std::size_t(total) * (small ? 4 : 8)))
        return out;
    std::size_t used = 0;
    for (std::uint32_t i = 0; i < polygons; ++i) {
        const std::uint32_t n = r.u32(32 + std::size_t(i) * 4);
        if (n > total - used)
            return {};
        out.push_back(pointsAt(r, firstPoint + used * (small ? 4 : 8), n, small));
        used += n;
    }
    return out;
}

class EmfPlayer {
public:
    EmfPlayer(PlaybackCanvas* canvas, std::size_t handles) : canvas_(canvas), objects_(handles) {}

    // False when the record is malformed and play must stop.
    bool play(std::uint32_t type, const RecordView& r);

private:
    void text(const RecordView& r, bool wide);
    void block(const RecordView& r, std::uint32_t type);
    void createObject(std::uint32_t index, GdiObject object) { objects_.put(index, std::move(object)); }

    PlaybackCanvas* canvas_;
    ObjectTable objects_;
};

bool EmfPlayer::play(std::uint32_t type, const RecordView& r)
{
    PlaybackCanvas& c = *canvas_;
    switch (type) {
    case EmrPolyBezier:
    case EmrPolygon:
    case EmrPolyline:
    case EmrPolyBezierTo:
    case EmrPolylineTo:
    case EmrPolyBezier16:
    case EmrPolygon16:
    case EmrPolyline16:
    case EmrPolyBezierTo16:
    case EmrPolylineTo16: {
        const bool small = type >= EmrPolyBezier16;
        const QPolygonF points = pointsAt(r, 28, r.u32(24), small);
        if (r.bad())
            return false;
        switch (small ? type - EmrPolyBezier16 + EmrPolyBezier : type) {
        case EmrPolyBezier: c.polyBezier(points); break;
        case EmrPolygon: c.polygon(points); break;
        case EmrPolyline: c.polyline(points); break;
        case EmrPolyBezierTo: c.polyBezierTo(points); break;
        default: c.polylineTo(points); break;
        }
        break;
    }
    case EmrPolyPolyline:
    case EmrPolyPolygon:
    case EmrPolyPolyline16:
    case EmrPolyPolygon16: {
        const std::vector<QPolygonF> polys = polyPointsAt(r, type >= EmrPolyPolyline16);
        if (r.bad())
            return false;
        if (type == EmrPolyPolygon || type == EmrPolyPolygon16)
            c.polyPolygon(polys);
        else
            c.polyPolyline(polys);
        break;
    }
    case EmrSetWindowExt: c.setWindowExt(QSizeF(r.i32(8), r.i32(12))); break;
    case EmrSetWindowOrg: c.setWindowOrg(pointAt(r, 8)); break;
    case EmrSetViewportExt: c.setViewportExt(QSizeF(r.i32(8), r.i32(12))); break;
    case EmrSetViewportOrg: c.setViewportOrg(pointAt(r, 8)); break;
    case EmrSetPixel: c.setPixel(pointAt(r, 8), r.u32(16)); break;
    case EmrSetMapMode: c.setMapMode(r.i32(8)); break;
    case EmrSetBkMode: c.setBackgroundMode(r.i32(8)); break;
    case EmrSetPolyFillMode: c.setFillMode(r.i32(8)); break;
    case EmrSetTextAlign: c.setTextAlign(r.u32(8)); break;
    case EmrSetTextColor: c.setTextColour(r.u32(8)); break;
    case EmrSetBkColor: c.setBackgroundColour(r.u32(8)); break;
    case EmrMoveTo: c.moveTo(pointAt(r, 8)); break;
    case EmrLineTo: c.lineTo(pointAt(r, 8)); break;
    case EmrIntersectClipRect: c.intersectClip(boxAt(r, 8)); break;
    case EmrExtSelectClipRgn:
        if (r.u32(8) == 0 && r.u32(12) == kRegionCopy)
            c.resetClip();
        break;
    case EmrSaveDc: c.save(); break;
    case EmrRestoreDc: c.restore(r.i32(8)); break;
    case EmrSelectObject: {
        const std::uint32_t index = r.u32(8);
        if (r.bad())
            return false;
        const std::optional<GdiObject> stock = (index & kStockBit) ? stockObject(index & ~kStockBit) : std::nullopt;
        if (stock)
            c.select(*stock);
        else if (const GdiObject* object = objects_.at(index))
            c.select(*object);
        break;
    }
    case EmrDeleteObject: objects_.remove(r.u32(8)); break;
    case EmrCreatePen:
        createObject(r.u32(8), PenSpec{r.u32(12), double(r.i32(16)), r.u32(24) & 0xFFFFFF});
        break;
    case EmrExtCreatePen:
        createObject(r.u32(8), PenSpec{r.u32(28), double(r.u32(32)), r.u32(40) & 0xFFFFFF});
        break;
    case EmrCreateBrush:
        createObject(r.u32(8), BrushSpec{r.u32(12), r.u32(16) & 0xFFFFFF, r.u32(20), {}});
        break;
    case EmrCreateDibPatternBrush: {
        const QImage pattern = recordDib(r, r.u32(16), r.u32(20), r.u32(24), r.u32(28));
        if (r.bad())
            return false;
        createObject(r.u32(8), BrushSpec{BrushDibPatternPt, colors::black, 0, pattern});
        break;
    }
    case EmrCreateFont: {
        FontSpec font{r.i32(12), r.i32(20), r.i32(28), r.u8(32) != 0, r.u8(33) != 0, r.u8(34) != 0, {}};
        for (std::size_t i = 0; i < 32 && r.has(40 + 2 * i, 2) && r.u16(40 + 2 * i) != 0; ++i)
            font.face.append(QChar(r.u16(40 + 2 * i)));
        if (r.bad())
            return false;
        createObject(r.u32(8), font);
        break;
    }
    case EmrEllipse: c.ellipse(boxAt(r, 8)); break;
    case EmrRectangle: c.rectangle(boxAt(r, 8)); break;
    case EmrRoundRect: c.roundRectangle(boxAt(r, 8), QSizeF(r.i32(24), r.i32(28))); break;
    case EmrArc: c.arc(boxAt(r, 8), pointAt(r, 24), pointAt(r, 32), ArcKind::Arc); break;
    case EmrChord: c.arc(boxAt(r, 8), pointAt(r, 24), pointAt(r, 32), ArcKind::Chord); break;
    case EmrPie: c.arc(boxAt(r, 8), pointAt(r, 24), pointAt(r, 32), ArcKind::Pie); break;
    case EmrTextOutA:
    case EmrTextOutW: text(r, type == EmrTextOutW); break;
    case EmrBitBlt:
    case EmrStretchBlt:
    case EmrStretchDibits: block(r, type); break;
    default: break; // records we do not draw
    }
    return !r.bad();
}

void EmfPlayer::text(const RecordView& r, bool wide)
{
    const QPointF reference = pointAt(r, 36);
    const std::uint32_t count = r.u32(44), stringAt = r.u32(48), options = r.u32(52), dxAt = r.u32(72);
    const QRectF rect = boxAt(r, 56);
    if (r.bad() || !r.has(stringAt, std::size_t(count) * (wide ? 2 : 1)))
        return;
    QString text;
    text.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        text.append(wide ? QChar(r.u16(stringAt + 2 * std::size_t(i))) : QChar(r.u8(stringAt + i)));
    std::vector<int> dx;
    if (dxAt != 0 && r.has(dxAt, std::size_t(count) * 4))
        for (std::uint32_t i = 0; i < count; ++i)
            dx.push_back(r.i32(dxAt + 4 * std::size_t(i)));
    const bool hasRect = (options & (TextOpaque | TextClipped)) != 0;
    canvas_->textOut(reference, text, options, hasRect ? std::optional<QRectF>(rect) : std::nullopt, dx);
}

void EmfPlayer::block(const RecordView& r, std::uint32_t type)
{
    QRectF dest, src;
    std::uint32_t rop;
    QImage bitmap;
    if (type == EmrStretchDibits) {
        dest = QRectF(r.i32(24), r.i32(28), r.i32(72), r.i32(76));
        src = QRectF(r.i32(32), r.i32(36), r.i32(40), r.i32(44));
        rop = r.u32(68);
        if (r.u32(52) != 0) {
            const std::uint32_t infoAt = r.u32(48);
            bitmap = recordDib(r, infoAt, r.u32(52), r.u32(56), r.u32(60));
            // The source rectangle counts rows from the bottom of a bottom-up bitmap.
            const bool bottomUp = r.has(infoAt + 8, 4) && r.i32(infoAt + 8) > 0;
            if (!bitmap.isNull() && bottomUp)
                src.moveTop(bitmap.height() - src.top() - src.height());
        }
    } else {
        dest = QRectF(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
        rop = r.u32(40);
        src = QRectF(r.i32(44), r.i32(48), dest.width(), dest.height());
        if (type == EmrStretchBlt)
            src.setSize(QSizeF(r.i32(100), r.i32(104)));
        if (r.u32(88) != 0)
            bitmap = recordDib(r, r.u32(84), r.u32(88), r.u32(92), r.u32(96));
    }
    if (r.bad())
        return;
    canvas_->blit(dest, bitmap.isNull() ? nullptr : &bitmap, src, rop);
}

struct EmfGeometry {
    QSize size;
    QPointF origin;
    double pixelsPerMmX = kDefaultPixelsPerMm, pixelsPerMmY = kDefaultPixelsPerMm;
};

// The picture covers the header's frame (hundredths of a millimetre) on the
// reference device, or its bounds in device pixels when the frame is unusable.
std::optional<EmfGeometry> geometryOf(const RecordView& h)
{
    EmfGeometry g;
    const std::int64_t deviceX = h.i32(72), deviceY = h.i32(76), mmX = h.i32(80), mmY = h.i32(84);
    if (deviceX > 0 && deviceY > 0 && mmX > 0 && mmY > 0) {
        g.pixelsPerMmX = double(deviceX) / double(mmX);
        g.pixelsPerMmY = double(deviceY) / double(mmY);
    }
    auto fits = [](double v) { return std::isfinite(v) && std::abs(v) <= kMaxPictureSide; };
    const double left = h.i32(24) * g.pixelsPerMmX / 100, top = h.i32(28) * g.pixelsPerMmY / 100;
    const double width = std::round((double(h.i32(32)) - h.i32(24)) * g.pixelsPerMmX / 100);
    const double height = std::round((double(h.i32(36)) - h.i32(28)) * g.pixelsPerMmY / 100);
    if (width >= 1 && height >= 1) {
        if (!fits(width) || !fits(height))
            return std::nullopt;
        g.size = QSize(int(width), int(height));
        g.origin = QPointF(std::round(left), std::round(top));
        return g;
    }
    const std::int64_t boundsWidth = std::int64_t(h.i32(16)) - h.i32(8) + 1;
    const std::int64_t boundsHeight = std::int64_t(h.i32(20)) - h.i32(12) + 1;
    if (boundsWidth < 1 || boundsHeight < 1 || boundsWidth > kMaxPictureSide || boundsHeight > kMaxPictureSide)
        return std::nullopt;
    g.size = QSize(int(boundsWidth), int(boundsHeight));
    g.origin = QPointF(h.i32(8), h.i32(12));
    return g;
}

QImage damaged(CodecResult* result, const char* text)
{
    report(result, CodecStatus::Damaged, QString::fromLatin1(text));
    return {};
}

} // namespace

QImage decodeEmf(const QByteArray& data, CodecResult* result, int maxSide)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const std::size_t size = std::size_t(data.size());
    const RecordView header(bytes, size);
    if (size < kHeaderSize || header.u32(0) != EmrHeader || header.u32(40) != kSignature)
        return damaged(result, "The file is not an enhanced metafile.");
    const std::uint32_t headerSize = header.u32(4);
    if (headerSize < kHeaderSize || headerSize > size)
        return damaged(result, "The metafile's header is damaged.");
    const std::optional<EmfGeometry> geometry = geometryOf(header);
    if (!geometry)
        return damaged(result, "The metafile's picture size is not valid or too large.");
    if (!withinSide(geometry->size.width(), geometry->size.height(), maxSide)) {
        report(result, CodecStatus::OverLimit, overSideMessage(maxSide));
        return {};
    }
    QImage picture = allocateWhitePicture(geometry->size.width(), geometry->size.height());
    if (picture.isNull())
        return damaged(result, "The metafile's picture is too large.");

    {
        PlaybackCanvas canvas(&picture, geometry->origin, geometry->pixelsPerMmX, geometry->pixelsPerMmY);
        EmfPlayer player(&canvas, header.u16(56));
        std::size_t pos = headerSize;
        while (size - pos >= 8) {
            const std::uint32_t type = readLe32(bytes + pos), length = readLe32(bytes + pos + 4);
            if (length < 8 || length > size - pos || type == EmrEof)
                break;
            if (!player.play(type, RecordView(bytes + pos, length)))
                break;
            pos += length;
        }
    }
    if (result)
        *result = {};
    return picture;
}

QImage readEmf(const QString& path, CodecResult* result)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, result))
        return {};
    return decodeEmf(bytes, result);
}

} // namespace platform
