/*
 * Turns Windows metafile bytes into a picture by replaying their records on a PlaybackCanvas.
 * decodeWmf checks the headers, settles the window and picture size from the placeable header or
 * from scanWindow, then walks the records and hands each one to WmfPlayer::play as its own
 * RecordView. The player reads the parameters, calls the canvas, and keeps created objects in a
 * table that later select and delete records address by number. Handlers lean on the view's bad
 * flag: reads past the end give 0, and the flag ends play afterwards. A record that ends play does
 * not fail the decode, so what was drawn before it is kept.
 */
#include "platform/codecs/metafile/wmfreader.h"

#include "platform/codecs/filebytes.h"
#include "platform/codecs/metafile/playbackcanvas.h"
#include "platform/codecs/metafile/recorddib.h"
#include "platform/codecs/metafile/recordview.h"

#include <cmath>

namespace platform {

using namespace metafile;

namespace {

enum WmfRecord : std::uint16_t {
    MetaEof = 0x0000, MetaSaveDc = 0x001E, MetaCreatePalette = 0x00F7, MetaSetBkMode = 0x0102,
    MetaSetMapMode = 0x0103, MetaSetPolyFillMode = 0x0106, MetaRestoreDc = 0x0127,
    MetaSelectObject = 0x012D, MetaSetTextAlign = 0x012E, MetaDibCreatePatternBrush = 0x0142,
    MetaDeleteObject = 0x01F0, MetaCreatePatternBrush = 0x01F9, MetaSetBkColor = 0x0201,
    MetaSetTextColor = 0x0209, MetaSetWindowOrg = 0x020B, MetaSetWindowExt = 0x020C,
    MetaSetViewportOrg = 0x020D, MetaSetViewportExt = 0x020E, MetaOffsetWindowOrg = 0x020F,
    MetaOffsetViewportOrg = 0x0211, MetaLineTo = 0x0213, MetaMoveTo = 0x0214,
    MetaCreatePen = 0x02FA, MetaCreateFont = 0x02FB, MetaCreateBrush = 0x02FC, MetaPolygon = 0x0324,
    MetaPolyline = 0x0325, MetaIntersectClipRect = 0x0416, MetaEllipse = 0x0418,
    MetaRectangle = 0x041B, MetaSetPixel = 0x041F, MetaTextOut = 0x0521, MetaPolyPolygon = 0x0538,
    MetaRoundRect = 0x061C, MetaPatBlt = 0x061D, MetaCreateRegion = 0x06FF, MetaArc = 0x0817,
    MetaPie = 0x081A, MetaChord = 0x0830, MetaDibBitBlt = 0x0940, MetaExtTextOut = 0x0A32,
    MetaDibStretchBlt = 0x0B41, MetaStretchDib = 0x0F43,
};

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
// In bytes, while the header states its own size in 16-bit words, hence the comparison with
// kHeaderSize / 2, which is 9.
constexpr std::size_t kHeaderSize = 18;
constexpr int kScreenDpi = 96;
constexpr QSize kDefaultSize(640, 480);
constexpr std::uint32_t kBrushPattern = 3;

// Parameters are stored last first, so a point is y then x.
QPointF pointAt(const RecordView& r, std::size_t offset)
{
    return QPointF(r.i16(offset + 2), r.i16(offset));
}

// bottom, right, top, left
QRectF boxAt(const RecordView& r, std::size_t offset)
{
    // The corners are taken as stored, so a box recorded with right before left gets a negative
    // width here.
    return QRectF(QPointF(r.i16(offset + 6), r.i16(offset + 4)), QPointF(r.i16(offset + 2), r.i16(offset)));
}

// count x, y pairs from offset.
QPolygonF pointsAt(const RecordView& r, std::size_t offset, std::size_t count)
{
    QPolygonF points;
    // Checks the whole array before reserving or reading, so a count larger than the record holds
    // yields an empty polygon and a bad record, which callers must test for.
    if (!r.has(offset, count * 4))
        return points;
    points.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i)
        points.append(QPointF(r.i16(offset + 4 * i), r.i16(offset + 4 * i + 2)));
    return points;
}

// Carries the object table from one record to the next, so one player must see all records of a
// picture in file order. The canvas is borrowed and has to outlive the player.
class WmfPlayer {
public:
    WmfPlayer(PlaybackCanvas* canvas, std::size_t objects) : canvas_(canvas), objects_(objects) {}

    // False when the record is malformed and play must stop.
    bool play(std::uint16_t function, const RecordView& r);

private:
    void polyPolygon(const RecordView& r);
    void text(const RecordView& r);
    void extText(const RecordView& r);
    void block(std::uint16_t function, const RecordView& r);

    PlaybackCanvas* canvas_;
    ObjectTable objects_;
};

// Parameters start at byte 6, after the 4-byte length and the 2-byte function. Plain setters and
// figures run before the final bad test, so a truncated record may act on zeros once before play
// stops; records that create objects test first, so no half-read object enters the table.
bool WmfPlayer::play(std::uint16_t function, const RecordView& r)
{
    PlaybackCanvas& c = *canvas_;
    switch (function) {
    case MetaSetBkColor: c.setBackgroundColour(r.u32(6)); break;
    case MetaSetTextColor: c.setTextColour(r.u32(6)); break;
    case MetaSetBkMode: c.setBackgroundMode(r.u16(6)); break;
    case MetaSetMapMode: c.setMapMode(r.u16(6)); break;
    case MetaSetPolyFillMode: c.setFillMode(r.u16(6)); break;
    case MetaSetTextAlign: c.setTextAlign(r.u16(6)); break;
    case MetaSetWindowOrg: c.setWindowOrg(pointAt(r, 6)); break;
    case MetaSetWindowExt: {
        const QPointF e = pointAt(r, 6);
        c.setWindowExt(QSizeF(e.x(), e.y()));
        break;
    }
    case MetaSetViewportOrg: c.setViewportOrg(pointAt(r, 6)); break;
    case MetaSetViewportExt: {
        const QPointF e = pointAt(r, 6);
        c.setViewportExt(QSizeF(e.x(), e.y()));
        break;
    }
    case MetaOffsetWindowOrg: c.setWindowOrg(c.windowOrg() + pointAt(r, 6)); break;
    case MetaOffsetViewportOrg: c.setViewportOrg(c.viewportOrg() + pointAt(r, 6)); break;
    case MetaMoveTo: c.moveTo(pointAt(r, 6)); break;
    case MetaLineTo: c.lineTo(pointAt(r, 6)); break;
    case MetaSaveDc: c.save(); break;
    // Read as signed: 0xFFFF becomes -1, which goes one state back.
    case MetaRestoreDc: c.restore(r.i16(6)); break;
    case MetaSelectObject:
        // A null result leaves the current selection alone and does not stop play.
        if (const GdiObject* object = objects_.at(r.u16(6)))
            c.select(*object);
        break;
    case MetaDeleteObject: objects_.remove(r.u16(6)); break;
    case MetaCreatePen: {
        // The width is stored as a point of which only x, at byte 8, is used; the y at byte 10 is
        // skipped. The mask drops the colour's top byte.
        const PenSpec pen{r.u16(6), double(r.i16(8)), r.u32(12) & 0xFFFFFF};
        if (r.bad())
            return false;
        objects_.putInFirstFree(pen);
        break;
    }
    case MetaCreateBrush: {
        const BrushSpec brush{r.u16(6), r.u32(8) & 0xFFFFFF, r.u16(12), {}};
        if (r.bad())
            return false;
        objects_.putInFirstFree(brush);
        break;
    }
    case MetaDibCreatePatternBrush: {
        const std::uint32_t style = r.u16(6);
        // Style 3 bypasses the DIB reader and is stored with a null pattern. It still takes a
        // slot, so the numbers of later objects do not shift.
        const QImage pattern = style == kBrushPattern ? QImage() : packedRecordDib(r, 10);
        if (r.bad())
            return false;
        objects_.putInFirstFree(BrushSpec{BrushDibPatternPt, colors::black, 0, pattern});
        break;
    }
    case MetaCreateFont: {
        // One check covers the fixed fields, bytes 6 to 23, so none of the reads below needs its
        // own.
        if (!r.has(6, 18))
            return false;
        FontSpec font{r.i16(6), r.i16(10), r.i16(14), r.u8(16) != 0, r.u8(17) != 0, r.u8(18) != 0, {}};
        QByteArray face;
        // The name ends at a zero byte, after 32 bytes or at the record's end, whichever comes
        // first. Testing i against r.size() before reading keeps a name without a terminator from
        // marking the record bad.
        for (std::size_t i = 24; i < 24 + 32 && i < r.size() && r.u8(i) != 0; ++i)
            face.append(char(r.u8(i)));
        font.face = QString::fromLatin1(face);
        objects_.putInFirstFree(font);
        break;
    }
    // Nothing is drawn with these kinds, yet each must fill a slot: objects are numbered by first
    // free slot, and skipping one would make later select and delete records hit the wrong object.
    case MetaCreatePalette:
    case MetaCreatePatternBrush:
    case MetaCreateRegion: objects_.putInFirstFree(OtherObject{}); break;
    case MetaRectangle: c.rectangle(boxAt(r, 6)); break;
    case MetaEllipse: c.ellipse(boxAt(r, 6)); break;
    // The corner size comes before the box, height at byte 6 and width at byte 8.
    case MetaRoundRect: c.roundRectangle(boxAt(r, 10), QSizeF(r.i16(8), r.i16(6))); break;
    // With parameters stored last first, the end point is at 6, the start point at 10 and the box
    // at 14.
    case MetaArc: c.arc(boxAt(r, 14), pointAt(r, 10), pointAt(r, 6), ArcKind::Arc); break;
    case MetaPie: c.arc(boxAt(r, 14), pointAt(r, 10), pointAt(r, 6), ArcKind::Pie); break;
    case MetaChord: c.arc(boxAt(r, 14), pointAt(r, 10), pointAt(r, 6), ArcKind::Chord); break;
    case MetaPolygon:
    case MetaPolyline: {
        const QPolygonF points = pointsAt(r, 8, r.u16(6));
        if (r.bad())
            return false;
        function == MetaPolygon ? c.polygon(points) : c.polyline(points);
        break;
    }
    case MetaPolyPolygon: polyPolygon(r); break;
    case MetaSetPixel: c.setPixel(pointAt(r, 10), r.u32(6)); break;
    case MetaIntersectClipRect: c.intersectClip(boxAt(r, 6)); break;
    case MetaTextOut: text(r); break;
    case MetaExtTextOut: extText(r); break;
    case MetaPatBlt:
    case MetaDibBitBlt:
    case MetaDibStretchBlt:
    case MetaStretchDib: block(function, r); break;
    default: break; // records we do not draw
    }
    // Catches short records in the branches that do not test for themselves, and in the helpers,
    // which return nothing and report only through the view's flag.
    return !r.bad();
}

void WmfPlayer::polyPolygon(const RecordView& r)
{
    const std::size_t polygons = r.u16(6);
    // The points of all polygons follow the array of counts. With two polygons of 3 and 4 points,
    // the counts are at 8 and 10, the points start at 12 and 24, and the data ends at 40.
    std::size_t at = 8 + 2 * polygons;
    if (!r.has(8, 2 * polygons))
        return;
    std::vector<QPolygonF> all;
    for (std::size_t i = 0; i < polygons && !r.bad(); ++i) {
        const std::size_t count = r.u16(8 + 2 * i);
        all.push_back(pointsAt(r, at, count));
        at += 4 * count;
    }
    // All or nothing: if one polygon runs past the record, none of them is drawn.
    if (!r.bad())
        canvas_->polyPolygon(all);
}

void WmfPlayer::text(const RecordView& r)
{
    const std::size_t count = r.u16(6);
    // The string is padded to a whole word before the position: 5 characters take 6 bytes, which
    // puts the position at 14.
    const std::size_t positionAt = 8 + (count + 1) / 2 * 2;
    if (!r.has(8, count) || !r.has(positionAt, 4))
        return;
    const QByteArray bytes(reinterpret_cast<const char*>(r.data() + 8), qsizetype(count));
    canvas_->textOut(pointAt(r, positionAt), QString::fromLatin1(bytes), 0, std::nullopt, {});
}

void WmfPlayer::extText(const RecordView& r)
{
    const QPointF reference = pointAt(r, 6);
    const std::size_t count = r.u16(10);
    const std::uint16_t options = r.u16(12);
    const bool hasRect = (options & (TextOpaque | TextClipped)) != 0;
    // The rectangle here is left, top, right, bottom.
    const QRectF rect(QPointF(r.i16(14), r.i16(16)), QPointF(r.i16(18), r.i16(20)));
    // The rectangle takes 8 bytes, present only with the opaque or clipped option, and pushes the
    // string back by as much.
    const std::size_t stringAt = hasRect ? 22 : 14;
    if (r.bad() || !r.has(stringAt, count))
        return;
    const QByteArray bytes(reinterpret_cast<const char*>(r.data() + stringAt), qsizetype(count));
    std::vector<int> dx;
    const std::size_t dxAt = stringAt + (count + 1) / 2 * 2;
    // The advances are optional, so this compares sizes directly; has() would mark a record
    // without them bad. Three characters at 14 are padded to 18, so their advances need a record
    // of at least 24 bytes.
    if (dxAt + 2 * count <= r.size())
        for (std::size_t i = 0; i < count; ++i)
            dx.push_back(r.i16(dxAt + 2 * i));
    canvas_->textOut(reference, QString::fromLatin1(bytes), options,
                     hasRect ? std::optional<QRectF>(rect) : std::nullopt, dx);
}

void WmfPlayer::block(std::uint16_t function, const RecordView& r)
{
    const std::uint32_t rop = r.u32(6);
    // Transfers without a bitmap keep a spare word after the operation.
    const bool withoutBitmap = function != MetaPatBlt && function != MetaStretchDib
                               && r.size() == (std::size_t(function >> 8) + 3) * 2;
    // The function's high byte counts the parameter words, and 3 more hold length and function.
    // For 0x0940 that is (9 + 3) * 2 = 24 bytes, a size that leaves no room for a bitmap. The
    // spare word then moves the remaining fields from 10 to 12.
    const std::size_t p = withoutBitmap ? 12 : 10;
    QRectF dest, src;
    QImage bitmap;
    switch (function) {
    case MetaPatBlt:
        dest = QRectF(r.i16(16), r.i16(14), r.i16(12), r.i16(10));
        break;
    case MetaDibBitBlt:
        dest = QRectF(r.i16(p + 10), r.i16(p + 8), r.i16(p + 6), r.i16(p + 4));
        // This transfer does not scale, so the source takes its size from the destination.
        src = QRectF(r.i16(p + 2), r.i16(p), dest.width(), dest.height());
        if (!withoutBitmap)
            bitmap = packedRecordDib(r, 22);
        break;
    case MetaDibStretchBlt:
        dest = QRectF(r.i16(p + 14), r.i16(p + 12), r.i16(p + 10), r.i16(p + 8));
        src = QRectF(r.i16(p + 6), r.i16(p + 4), r.i16(p + 2), r.i16(p));
        if (!withoutBitmap)
            bitmap = packedRecordDib(r, 26);
        break;
    default: // stretch DIB
        dest = QRectF(r.i16(26), r.i16(24), r.i16(22), r.i16(20));
        src = QRectF(r.i16(18), r.i16(16), r.i16(14), r.i16(12));
        // For the flip below, take a bitmap of 100 rows and a source with top 10 and height 20:
        // its top moves to 100 - 10 - 20 = 70, and its height stays.
        bitmap = packedRecordDib(r, 28);
        // The source rectangle counts rows from the bottom of a bottom-up bitmap.
        if (!bitmap.isNull() && r.i32(28 + 8) > 0)
            src.moveTop(bitmap.height() - src.top() - src.height());
        break;
    }
    if (r.bad())
        return;
    // A null pointer tells the canvas there is no source, which covers pattern fills as well as a
    // bitmap that could not be decoded.
    canvas_->blit(dest, bitmap.isNull() ? nullptr : &bitmap, src, rop);
}

QImage damaged(CodecResult* result, const char* text)
{
    report(result, CodecStatus::Damaged, QString::fromLatin1(text));
    return {};
}

// The first window origin and extent the records set, for a picture without
// the placeable header.
void scanWindow(const unsigned char* bytes, std::size_t size, std::size_t pos, QPointF* origin, QSize* extent)
{
    bool haveOrigin = false, haveExtent = false;
    // The unsigned subtraction needs pos <= size. The caller has checked that the header fits, and
    // each step is at most the bytes that remain.
    while (size - pos >= 6 && !(haveOrigin && haveExtent)) {
        const std::uint64_t length = std::uint64_t(readLe32(bytes + pos)) * 2;
        const std::uint16_t function = readLe16(bytes + pos + 4);
        // A length below 6 cannot hold the record's own header, and a length of 0 would keep the
        // loop on the same record forever.
        if (length < 6 || length > size - pos || function == MetaEof)
            return;
        const RecordView r(bytes + pos, std::size_t(length));
        if (function == MetaSetWindowOrg && !haveOrigin && r.has(6, 4)) {
            *origin = pointAt(r, 6);
            haveOrigin = true;
        } else if (function == MetaSetWindowExt && !haveExtent && r.has(6, 4)) {
            const QPointF e = pointAt(r, 6);
            *extent = QSize(int(std::abs(e.x())), int(std::abs(e.y())));
            // An extent with a zero side does not end the search, so a later one can replace it.
            // Signs were dropped above because only the size matters here.
            haveExtent = !extent->isEmpty();
        }
        pos += std::size_t(length);
    }
}

} // namespace

QImage decodeWmf(const QByteArray& data, CodecResult* result, int maxSide)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const std::size_t size = std::size_t(data.size());
    const RecordView file(bytes, size);
    const bool placeable = size >= 4 && file.u32(0) == kPlaceableKey;
    const std::size_t headerAt = placeable ? kPlaceableSize : 0;
    // Past this check both headers lie within the data, 40 bytes with the placeable one, so the
    // fixed header reads below cannot run short.
    if (size < headerAt + kHeaderSize)
        return damaged(result, "The file is not a Windows metafile.");
    const std::uint16_t kind = file.u16(headerAt), headerWords = file.u16(headerAt + 2);
    if ((kind != 1 && kind != 2) || headerWords != kHeaderSize / 2)
        return damaged(result, "The file is not a Windows metafile.");

    QPointF windowOrg;
    QSize windowExt, pictureSize;
    if (placeable) {
        // The stored corners may be swapped; normalizing keeps width and height from being
        // negative.
        const QRectF box = QRectF(QPointF(file.i16(6), file.i16(8)), QPointF(file.i16(10), file.i16(12))).normalized();
        const int unitsPerInch = file.u16(14);
        if (unitsPerInch == 0)
            return damaged(result, "The metafile's placeable header is damaged.");
        // Converts metafile units to pixels at 96 per inch: a box 2880 units wide at 1440 units
        // per inch becomes 192 pixels.
        const std::int64_t width = std::llround(box.width() * kScreenDpi / unitsPerInch);
        const std::int64_t height = std::llround(box.height() * kScreenDpi / unitsPerInch);
        if (width < 1 || height < 1)
            return damaged(result, "The metafile's placeable header is damaged.");
        // Tested while still 64-bit, before the sizes are narrowed to int.
        if (width > kMaxPictureSide || height > kMaxPictureSide)
            return damaged(result, "The metafile's picture size is too large.");
        windowOrg = box.topLeft();
        windowExt = box.size().toSize();
        pictureSize = QSize(int(width), int(height));
    } else {
        windowExt = kDefaultSize;
        scanWindow(bytes, size, kHeaderSize, &windowOrg, &windowExt);
        if (windowExt.width() > kMaxPictureSide || windowExt.height() > kMaxPictureSide)
            return damaged(result, "The metafile's picture size is too large.");
        pictureSize = windowExt;
    }
    // Runs before the picture is allocated, and reports its own status so that a caller can tell a
    // picture over its limit from a damaged one.
    if (!withinSide(pictureSize.width(), pictureSize.height(), maxSide)) {
        report(result, CodecStatus::OverLimit, overSideMessage(maxSide));
        return {};
    }
    QImage picture = allocateWhitePicture(pictureSize.width(), pictureSize.height());
    if (picture.isNull())
        return damaged(result, "The metafile's picture is too large.");

    {
        // The canvas paints on picture through a pointer, so it lives in an inner scope and its
        // painter is gone before picture is returned.
        PlaybackCanvas canvas(&picture, QPointF(0, 0), kScreenDpi / 25.4, kScreenDpi / 25.4);
        // Starts with the whole window mapped onto the whole picture; the records may change this
        // mapping as they play.
        canvas.setMapMode(MapAnisotropic);
        canvas.setWindowOrg(windowOrg);
        canvas.setWindowExt(QSizeF(windowExt));
        canvas.setViewportExt(QSizeF(pictureSize));
        WmfPlayer player(&canvas, file.u16(headerAt + 10));
        std::size_t pos = headerAt + kHeaderSize;
        while (size - pos >= 6) {
            // The length is in 16-bit words; doubling it in 64 bits keeps a huge count from
            // wrapping round to a small one that would pass the test below.
            const std::uint64_t length = std::uint64_t(readLe32(bytes + pos)) * 2;
            const std::uint16_t function = readLe16(bytes + pos + 4);
            if (length < 6 || length > size - pos || function == MetaEof)
                break;
            if (!player.play(function, RecordView(bytes + pos, std::size_t(length))))
                break;
            pos += std::size_t(length);
        }
    }
    // Reached after an early stop too, so a metafile cut off midway gives the partial picture and
    // a cleared result.
    if (result)
        *result = {};
    return picture;
}

QImage readWmf(const QString& path, CodecResult* result)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, result))
        return {};
    // Passes no side limit, so decodeWmf's default applies.
    return decodeWmf(bytes, result);
}

} // namespace platform
