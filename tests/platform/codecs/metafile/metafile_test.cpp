// The metafile readers against small pictures built here record by record.
#include "../bmpbuilder.h"
#include "metafilebuilder.h"
#include "metafiletestutil.h"

#include "platform/codecs/metafile/emfreader.h"
#include "platform/codecs/metafile/metafilereader.h"
#include "platform/codecs/metafile/wmfreader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace platform;
using namespace mftest;

namespace {

// Record types of the enhanced format; EmfBuilder writes the type as the first 32-bit field of a
// record. Shapes whose points are 16 bits wide have types of their own, so their payloads mix
// 32-bit counts with 16-bit points.
enum : std::uint32_t { EmrPolyBezier16 = 85, EmrPolygon16 = 86, EmrPolyline16 = 87, EmrPolyPolygon16 = 91,
                       EmrPolygon = 3, EmrRectangle = 43, EmrRoundRect = 44, EmrEllipse = 42, EmrArc = 45,
                       EmrChord = 46, EmrPie = 47, EmrSelectObject = 37, EmrCreateBrush = 39,
                       EmrMoveTo = 27, EmrLineTo = 54, EmrStretchDibits = 81, EmrBitBlt = 76,
                       EmrSetMapMode = 17, EmrSetWindowExt = 9, EmrSetViewportExt = 11,
                       EmrSetViewportOrg = 12, EmrSaveDc = 33, EmrRestoreDc = 34, EmrIntersectClip = 30,
                       EmrSetTextColor = 24, EmrSetBkMode = 18, EmrSetBkColor = 25, EmrSetTextAlign = 22,
                       EmrCreateFont = 82, EmrTextOutA = 83, EmrTextOutW = 84 };
// The high bit marks a stock object, which can be selected without a create record before it. The
// cast is there because le32s takes signed values.
constexpr std::int32_t kNullPen = std::int32_t(0x80000008u), kBlackPen = std::int32_t(0x80000007u);
// Colours in a record keep red in the low byte, the reverse of the QRgb values the checks use:
// kRedRef is 0x0000FF here and comes out as kRed, 0xFF0000.
constexpr std::int32_t kRedRef = 0x0000FF, kBlueRef = 0xFF0000, kGreenRef = 0x00FF00;
constexpr std::uint32_t kSrcCopy = 0x00CC0020;

// 2 x 2, 24 bits, bottom-up: blue, green on top; yellow, magenta below.
QByteArray dibHeader() { return codectest::infoHeader(2, 2, 24); }
// Each pixel is stored blue, green, red, so 00ffff is yellow. A row of two pixels takes 6 bytes
// and is padded with two zeros to 8, which makes the 16 bytes that the bitmap records give as
// their bit size.
QByteArray dibBits()
{
    return QByteArray::fromHex("00ffffff00ff0000" "ff000000ff000000");
}

// Probes the four outer corners and the first pixel past the middle. For a 10 x 10 target at
// (40,5) the last probe is (45,10), which must already be pure magenta, so a seam one pixel late
// or a blended enlargement fails.
void expectQuadrants(const QImage& image, int x, int y, int half)
{
    EXPECT_EQ(rgbAt(image, x, y), 0x0000FFu);
    EXPECT_EQ(rgbAt(image, x + 2 * half - 1, y), 0x00FF00u);
    EXPECT_EQ(rgbAt(image, x, y + 2 * half - 1), 0xFFFF00u);
    EXPECT_EQ(rgbAt(image, x + 2 * half - 1, y + 2 * half - 1), 0xFF00FFu);
    EXPECT_EQ(rgbAt(image, x + half, y + half), 0xFF00FFu);
}

// The scene both formats draw on 60 x 40: a red box (5,5)-(25,20) with no pen,
// a black line (0,30)-(30,30), and the 2 x 2 bitmap stretched onto (40,5) 10 x 10.
void expectScene(const QImage& image)
{
    // A wrong size leaves this helper before pixels outside the image are read. ASSERT returns
    // only from here, so the calling test goes on.
    ASSERT_EQ(image.size(), QSize(60, 40));
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(colourBounds(image, kRed), QRect(QPoint(5, 5), QPoint(23, 18))); // no pen: one short
    EXPECT_EQ(colourBounds(image, kBlack), QRect(QPoint(0, 30), QPoint(29, 30))); // end pixel left out
    expectQuadrants(image, 40, 5, 5);
    // The bitmap covers columns 40 to 49, so column 50 must be untouched.
    EXPECT_EQ(rgbAt(image, 50, 5), kWhite);
    EXPECT_EQ(rgbAt(image, 0, 0), kWhite);
}

// The offsets count from the start of the record: 8 bytes of type and size plus 18 fields of 4
// bytes put the bitmap header at 80, and its 40 bytes put the bits at 120. Adding a field means
// moving both.
QByteArray emfStretchDib(int x, int y, int w, int h)
{
    QByteArray r = le32s({0, 0, 0, 0, x, y, 0, 0, 2, 2, 80, 40, 120, 16, 0, std::int32_t(kSrcCopy), w, h});
    return r + dibHeader() + dibBits();
}

// The create record names its own handle, 1, which the select record then uses. The null pen
// serves the box only; the black pen has to be selected before the line, or nothing would be
// drawn.
QByteArray emfScene()
{
    EmfBuilder emf(QSize(60, 40));
    emf.record(EmrCreateBrush, {1, 0, kRedRef, 0});
    emf.record(EmrSelectObject, {1});
    emf.record(EmrSelectObject, {kNullPen});
    emf.record(EmrRectangle, {5, 5, 25, 20});
    emf.record(EmrSelectObject, {kBlackPen});
    emf.record(EmrMoveTo, {0, 30});
    emf.record(EmrLineTo, {30, 30});
    emf.record(EmrStretchDibits, emfStretchDib(40, 5, 10, 10));
    return emf.finish();
}

enum : std::uint16_t { MetaCreateBrush = 0x02FC, MetaCreatePen = 0x02FA, MetaSelectObject = 0x012D,
                       MetaRectangle = 0x041B, MetaMoveTo = 0x0214, MetaLineTo = 0x0213,
                       MetaStretchDib = 0x0F43, MetaSetWindowExt = 0x020C, MetaSetWindowOrg = 0x020B,
                       MetaSetMapMode = 0x0103, MetaTextOut = 0x0521, MetaCreateFont = 0x02FB,
                       MetaSetTextColor = 0x0209, MetaSetBkMode = 0x0102 };

// Parameters run in reverse order, so the rectangle {20, 25, 5, 5} is bottom, right, top, left,
// and the move {30, 0} goes to x 0, y 30. Create records carry no handle: objects are numbered in
// the order they are made, so moving a create record changes what the selects refer to.
void wmfScene(WmfBuilder& wmf)
{
    wmf.record(MetaCreateBrush, {0, 0x00FF, 0, 0});   // object 0: red
    wmf.record(MetaCreatePen, {5, 0, 0, 0, 0});        // object 1: null pen
    wmf.record(MetaCreatePen, {0, 0, 0, 0, 0});        // object 2: black
    wmf.record(MetaSelectObject, {0});
    wmf.record(MetaSelectObject, {1});
    wmf.record(MetaRectangle, {20, 25, 5, 5});
    wmf.record(MetaSelectObject, {2});
    wmf.record(MetaMoveTo, {30, 0});
    wmf.record(MetaLineTo, {30, 30});
    // The raster operation comes low word first, 0x0020 then 0x00CC, which is kSrcCopy. Source
    // height and width follow, then the source origin, and last the target as height, width, y, x.
    wmf.record(MetaStretchDib, le16s({0x0020, 0x00CC, 0, 2, 2, 0, 0, 10, 10, 5, 40}) + dibHeader() + dibBits());
}

} // namespace

// All three files go through the same expectScene, so a difference between the formats shows up as
// a failed pixel in one of them.
TEST(MetafileScene, EnhancedAndWindowsMetafilesDrawTheSamePixels)
{
    CodecResult result;
    expectScene(decodeEmf(emfScene(), &result));
    EXPECT_TRUE(result.ok());

    // At 96 units an inch one unit is one pixel, so the box gives 60 x 40 directly.
    WmfBuilder placeable(QRect(0, 0, 60, 40), 96);
    wmfScene(placeable);
    expectScene(decodeWmf(placeable.finish(), &result));
    EXPECT_TRUE(result.ok());

    // A plain file takes its size from the window extent it sets.
    WmfBuilder plain;
    plain.record(MetaSetMapMode, {8});
    plain.record(MetaSetWindowOrg, {0, 0});
    // Height comes before width here, so this is 60 wide and 40 high.
    plain.record(MetaSetWindowExt, {40, 60});
    wmfScene(plain);
    expectScene(decodeWmf(plain.finish(), &result));
    EXPECT_TRUE(result.ok());
}

TEST(MetafileSize, ComesFromFrameBoundsBoxOrWindow)
{
    // The frame is in hundredths of a millimetre: 33 pixels are written as 825, and at 4 pixels a
    // millimetre 8.25 mm gives 33 again.
    EmfBuilder frame(QSize(33, 21));
    EXPECT_EQ(decodeEmf(frame.finish()).size(), QSize(33, 21));

    EmfBuilder boundsOnly(QSize(33, 21)); // an empty frame leaves the bounds to give the size
    QByteArray file = boundsOnly.finish();
    // Bytes 24 to 39 hold the four frame edges. The bounds before them name the last pixel, not
    // the one after it, so 0 to 32 must still give a width of 33.
    setLe32(file, 24, 0), setLe32(file, 28, 0), setLe32(file, 32, 0), setLe32(file, 36, 0);
    EXPECT_EQ(decodeEmf(file).size(), QSize(33, 21));

    // The box starts at (100,100), so a reader that took the right and bottom edges for the size
    // would fail.
    WmfBuilder twips(QRect(100, 100, 2880, 1440), 1440); // two inches by one at 96 dpi
    EXPECT_EQ(decodeWmf(twips.finish()).size(), QSize(192, 96));

    // With neither a box nor a window extent the reader falls back to a fixed size.
    EXPECT_EQ(decodeWmf(WmfBuilder().finish()).size(), QSize(640, 480));
}

// A window of 200 on a viewport of 50 divides by four, and the origin then adds 5. The far edge
// 200 becomes 55; the edge itself is left out and the missing pen costs one more pixel, so red
// ends at 53.
TEST(MetafileMapping, WindowAndViewportScaleAndMove)
{
    EmfBuilder emf(QSize(60, 60));
    emf.record(EmrSetMapMode, {8});
    emf.record(EmrSetWindowExt, {200, 200});
    emf.record(EmrSetViewportExt, {50, 50});
    emf.record(EmrSetViewportOrg, {5, 5});
    emf.record(EmrCreateBrush, {1, 0, kRedRef, 0});
    emf.record(EmrSelectObject, {1});
    emf.record(EmrSelectObject, {kNullPen});
    emf.record(EmrRectangle, {0, 0, 200, 200});
    EXPECT_EQ(colourBounds(decodeEmf(emf.finish()), kRed), QRect(QPoint(5, 5), QPoint(53, 53)));

    // A placeable box mapped onto fewer pixels than it has units.
    WmfBuilder wmf(QRect(0, 0, 200, 100), 192);
    wmf.record(MetaCreateBrush, {0, 0x00FF, 0, 0});
    wmf.record(MetaCreatePen, {5, 0, 0, 0, 0});
    wmf.record(MetaSelectObject, {0});
    wmf.record(MetaSelectObject, {1});
    // Bottom, right, top, left again: the box (100,50)-(200,100). At 192 units an inch each unit
    // is half a pixel, which gives (50,25)-(100,50) and a last red pixel at (98,48).
    wmf.record(MetaRectangle, {100, 200, 50, 100});
    const QImage half = decodeWmf(wmf.finish());
    ASSERT_EQ(half.size(), QSize(100, 50));
    EXPECT_EQ(colourBounds(half, kRed), QRect(QPoint(50, 25), QPoint(98, 48)));
}

// Every case draws one shape on a fresh picture with a red brush and no pen selected, so the
// outlines also check that the pen starts out black.
TEST(MetafileShapes, EachFillsItsInsideAndStrokesWithThePen)
{
    struct Case {
        const char* name;
        std::uint32_t type;
        QByteArray payload;
        QPoint probe;
        QRgb colour;
    };
    // Centre (20,20), radius 15: (7,7) is about 18 away from the centre and so lies outside the
    // ellipse.
    const QByteArray box = le32s({5, 5, 35, 35});
    const QByteArray square16 = le16s({5, 5, 35, 5, 35, 35, 5, 35});
    // Arcs run counterclockwise from the first point to the second. From (35,20) to (5,20) that is
    // the upper half, so (20,12) is filled and (20,28) is not; from (35,20) to (20,5) it is the
    // upper right quarter. In the poly-polygon the 1 is the number of polygons, the first 4 all
    // points together and the second 4 the points of that polygon.
    const Case cases[] = {
        {"rectangle", EmrRectangle, box, {20, 20}, kRed},
        {"rectangle outline", EmrRectangle, box, {5, 20}, kBlack},
        {"round rectangle", EmrRoundRect, box + le32s({10, 10}), {20, 20}, kRed},
        {"round corner cut", EmrRoundRect, box + le32s({20, 20}), {6, 6}, kWhite},
        {"ellipse", EmrEllipse, box, {20, 20}, kRed},
        {"ellipse corner", EmrEllipse, box, {7, 7}, kWhite},
        {"polygon", EmrPolygon, le32s({0, 0, 0, 0, 3, 5, 5, 35, 5, 20, 35}), {20, 15}, kRed},
        {"polygon16", EmrPolygon16, le32s({0, 0, 0, 0, 4}) + square16, {20, 20}, kRed},
        {"poly-polygon16", EmrPolyPolygon16, le32s({0, 0, 0, 0, 1, 4, 4}) + square16, {20, 20}, kRed},
        {"polyline16", EmrPolyline16, le32s({0, 0, 0, 0, 2}) + le16s({5, 20, 35, 20}), {20, 20}, kBlack},
        {"polybezier16", EmrPolyBezier16, le32s({0, 0, 0, 0, 4}) + le16s({5, 25, 15, 25, 25, 25, 35, 25}),
         {20, 25}, kBlack},
        {"chord upper half", EmrChord, box + le32s({35, 20, 5, 20}), {20, 12}, kRed},
        {"chord leaves lower half", EmrChord, box + le32s({35, 20, 5, 20}), {20, 28}, kWhite},
        {"pie quarter", EmrPie, box + le32s({35, 20, 20, 5}), {26, 14}, kRed},
        {"pie other quarter", EmrPie, box + le32s({35, 20, 20, 5}), {14, 14}, kWhite},
        {"arc", EmrArc, box + le32s({35, 20, 5, 20}), {20, 5}, kBlack},
    };
    for (const Case& c : cases) {
        EmfBuilder emf(QSize(40, 40));
        emf.record(EmrCreateBrush, {1, 0, kRedRef, 0});
        emf.record(EmrSelectObject, {1});
        emf.record(c.type, c.payload);
        const QImage image = decodeEmf(emf.finish());
        ASSERT_EQ(image.size(), QSize(40, 40)) << c.name;
        // White is checked at the exact pixel, because a single white neighbour would satisfy
        // nearHas. Coloured probes allow one pixel of drift, since an outline may fall on either
        // side of its coordinate.
        if (c.colour == kWhite)
            EXPECT_EQ(rgbAt(image, c.probe.x(), c.probe.y()), kWhite) << c.name;
        else
            EXPECT_TRUE(nearHas(image, c.probe.x(), c.probe.y(), c.colour)) << c.name;
        // Both points lie outside every shape, so a fill that spills over the picture is caught
        // whatever the case.
        EXPECT_EQ(rgbAt(image, 1, 1), kWhite) << c.name;
        EXPECT_EQ(rgbAt(image, 38, 38), kWhite) << c.name;
    }
}

TEST(MetafileState, SaveRestoreClipAndHatchedBrushes)
{
    EmfBuilder saved(QSize(40, 40));
    saved.record(EmrCreateBrush, {1, 0, kRedRef, 0});
    saved.record(EmrCreateBrush, {2, 0, kBlueRef, 0});
    saved.record(EmrSelectObject, {1});
    saved.record(EmrSaveDc, QByteArray());
    saved.record(EmrSelectObject, {2});
    saved.record(EmrIntersectClip, {0, 0, 10, 10});
    // -1 goes back to the latest save. Pixel (20,20) can only be red if both changes were undone:
    // with brush 2 it would be blue, and with the clip still in place it would stay white.
    saved.record(EmrRestoreDc, {-1});
    saved.record(EmrRectangle, {0, 0, 30, 30});
    const QImage restored = decodeEmf(saved.finish());
    EXPECT_EQ(rgbAt(restored, 20, 20), kRed);

    EmfBuilder clipped(QSize(40, 40));
    clipped.record(EmrCreateBrush, {1, 0, kRedRef, 0});
    clipped.record(EmrSelectObject, {1});
    clipped.record(EmrSelectObject, {kNullPen});
    // The right and bottom edges are left out, so the clip keeps columns 0 to 9 and rows 0 to 11.
    // The two sides differ so that swapped axes are noticed.
    clipped.record(EmrIntersectClip, {0, 0, 10, 12});
    clipped.record(EmrRectangle, {0, 0, 30, 30});
    EXPECT_EQ(colourBounds(decodeEmf(clipped.finish()), kRed), QRect(0, 0, 10, 12));

    // Hatches leave the gaps alone in transparent mode and paint them in opaque mode.
    for (int mode : {1, 2}) {
        EmfBuilder hatched(QSize(40, 40));
        hatched.record(EmrSetBkMode, {mode});
        hatched.record(EmrSetBkColor, {kGreenRef});
        hatched.record(EmrCreateBrush, {1, 2, kBlueRef, 4}); // cross hatch
        hatched.record(EmrSelectObject, {1});
        hatched.record(EmrSelectObject, {kNullPen});
        // Without a pen the box to 33 fills pixels 0 to 31, exactly the part copied out below. Any
        // white found there is a gap in the hatch and not the margin of the picture.
        hatched.record(EmrRectangle, {0, 0, 33, 33});
        const QImage image = decodeEmf(hatched.finish());
        const QImage inside = image.copy(0, 0, 32, 32);
        EXPECT_FALSE(colourBounds(inside, kBlue).isEmpty()) << mode;
        EXPECT_EQ(colourBounds(inside, kWhite).isEmpty(), mode == 2) << mode;
        EXPECT_EQ(colourBounds(inside, 0x00FF00).isEmpty(), mode == 1) << mode;
    }
}

namespace {

// Builds a picture with one line of blue text, where the meaning of the point depends on the
// alignment flags. The ANSI and the wide record differ only in type and in the bytes of the
// characters.
QByteArray emfText(const QString& text, bool wide, int align, QPoint at)
{
    EmfBuilder emf(QSize(80, 50));
    emf.record(EmrSetTextColor, {kBlueRef});
    emf.record(EmrSetBkMode, {1});
    emf.record(EmrSetTextAlign, {align});
    // The font record has a fixed payload: 4 bytes of handle, 28 of numeric fields and 64 for the
    // face name, 96 in all. The name fills 22 bytes and zeros fill the rest.
    QByteArray font = le32s({2, -16, 0, 0, 0, 400, 0, 0}) + utf16(QStringLiteral("DejaVu Sans"));
    font.append(QByteArray(96 - font.size(), '\0'));
    emf.record(EmrCreateFont, font);
    emf.record(EmrSelectObject, {2});
    QByteArray chars = wide ? utf16(text) : text.toLatin1();
    // Record sizes are multiples of four. "HH" in ANSI is 2 bytes and gets 2 zeros; in UTF-16 it
    // is 4 bytes, and the outer remainder keeps it from getting 4 more.
    chars.append(QByteArray((4 - chars.size() % 4) % 4, '\0'));
    // The text starts at offset 76, 8 bytes of type and size plus 17 fields of 4. The length
    // counts characters, not bytes, and leaves out the padding.
    emf.record(wide ? EmrTextOutW : EmrTextOutA,
               le32s({0, 0, 0, 0, 1, 0, 0, at.x(), at.y(), std::int32_t(text.size()), 76, 0, 0, 0, 0, 0, 0})
                   + chars);
    return emf.finish();
}

} // namespace

TEST(MetafileText, AnsiAndUnicodeTextFollowTheAlignment)
{
    // The letter H has no part below the baseline, so the lowest ink row shows where the baseline
    // is.
    const QString text = QStringLiteral("HH");
    const QImage topLeft = decodeEmf(emfText(text, true, 0, {10, 10}));
    const QRect ink = colourBounds(topLeft, kBlue);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 10);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.bottom(), 26);
    EXPECT_EQ(decodeEmf(emfText(text, false, 0, {10, 10})), topLeft);

    // The other alignments move the same ink, so its width or height must match the top-left
    // picture. Positions get a little room because glyphs have blank space at their sides.
    const QRect right = colourBounds(decodeEmf(emfText(text, true, 2, {70, 10})), kBlue);
    EXPECT_LE(right.right(), 70);
    EXPECT_EQ(right.width(), ink.width());
    const QRect centred = colourBounds(decodeEmf(emfText(text, true, 6, {40, 10})), kBlue);
    EXPECT_NEAR(centred.center().x(), 40, 2);
    const QRect baseline = colourBounds(decodeEmf(emfText(text, true, 24, {10, 40})), kBlue);
    EXPECT_LE(baseline.bottom(), 40);
    EXPECT_GE(baseline.bottom(), 38);
    EXPECT_EQ(baseline.height(), ink.height());

    // The same text through a Windows metafile lands on the same pixels.
    WmfBuilder wmf(QRect(0, 0, 80, 50), 96);
    // Low word first: 0 and 0x00FF make 0xFF0000, which is kBlueRef.
    wmf.record(MetaSetTextColor, {0, 0x00FF});
    wmf.record(MetaSetBkMode, {1});
    // Nine words are 18 bytes, and the face name has 32 bytes after them, hence the padding to 50.
    QByteArray font = le16s({-16, 0, 0, 0, 400, 0, 0, 0, 0}) + "DejaVu Sans";
    wmf.record(MetaCreateFont, font.append(QByteArray(50 - font.size(), '\0')));
    wmf.record(MetaSelectObject, {0});
    // The character count comes first, then the bytes of the text, then y and x. The text has an
    // even length, so the coordinates start on a word boundary without a filler byte.
    wmf.record(MetaTextOut, le16s({2}) + "HH" + le16s({10, 10}));
    EXPECT_EQ(decodeWmf(wmf.finish()), topLeft);
}

TEST(MetafileBitmaps, BlockTransfersCopyTheirSource)
{
    EmfBuilder emf(QSize(20, 20));
    // The fixed part is 23 fields, so with type and size the bitmap header starts at 100 and the
    // bits at 140. The target is (3,4), 2 x 2, which copies the bitmap without scaling.
    QByteArray blt = le32s({0, 0, 0, 0, 3, 4, 2, 2, std::int32_t(kSrcCopy), 0, 0});
    blt += le32s({0x3F800000, 0, 0, 0x3F800000, 0, 0}); // identity source transform
    blt += le32s({0, 0, 100, 40, 140, 16});
    emf.record(EmrBitBlt, blt + dibHeader() + dibBits());
    const QImage image = decodeEmf(emf.finish());
    expectQuadrants(image, 3, 4, 1);
    EXPECT_EQ(rgbAt(image, 5, 4), kWhite);
}

TEST(MetafileFiles, ReadByContentWithClearFailures)
{
    QTemporaryDir dir;
    const QString emfPath = dir.filePath("a.emf"), wmfPath = dir.filePath("b.wmf");
    WmfBuilder wmf(QRect(0, 0, 60, 40), 96);
    wmfScene(wmf);
    // Each QFile goes out of scope at the end of its turn, which closes it, so the bytes are on
    // disk before a reader opens the path.
    for (const auto& [path, bytes] : {std::pair{emfPath, emfScene()}, std::pair{wmfPath, wmf.finish()}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CodecResult result;
    expectScene(readEmf(emfPath, &result));
    expectScene(readWmf(wmfPath, &result));
    expectScene(readMetafile(emfPath, &result));
    expectScene(readMetafile(wmfPath, &result));
    EXPECT_TRUE(result.ok());

    // A file that cannot be opened and one of the wrong kind must be told apart: the enhanced file
    // exists and opens, but it is no Windows metafile, so that reader reports it as damaged.
    EXPECT_TRUE(readMetafile(dir.filePath("missing.wmf"), &result).isNull());
    EXPECT_EQ(result.status, CodecStatus::CannotOpen);
    EXPECT_TRUE(readWmf(emfPath, &result).isNull());
    EXPECT_EQ(result.status, CodecStatus::Damaged);
}
