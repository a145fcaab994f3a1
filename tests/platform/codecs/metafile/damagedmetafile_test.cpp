// Damaged metafiles: a bad header fails the load; a bad record ends the play
// and keeps what was drawn before it.
#include "metafilebuilder.h"
#include "metafiletestutil.h"

#include "platform/codecs/metafile/emfreader.h"
#include "platform/codecs/metafile/wmfreader.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace mftest;

namespace {

// A 20 x 20 picture with a red box drawn before the record under test.
EmfBuilder emfWithBox()
{
    // Record 39 makes a solid brush as object 1, 37 selects it and 43 draws the rectangle from (2,
    // 2) to (8, 8). The colour keeps red in its low byte, so 0x0000FF is red.
    EmfBuilder emf(QSize(20, 20));
    emf.record(39, {1, 0, 0x0000FF, 0});
    emf.record(37, {1});
    emf.record(43, {2, 2, 8, 8});
    return emf;
}

WmfBuilder wmfWithBox()
{
    // The same box in the 16-bit format: the brush takes the first free slot, 0, without naming
    // it, its colour is split into two words, low word first, and the rectangle lists bottom,
    // right, top, left.
    WmfBuilder wmf(QRect(0, 0, 20, 20), 96);
    wmf.record(0x02FC, {0, 0x00FF, 0, 0});
    wmf.record(0x012D, {0});
    wmf.record(0x041B, {8, 8, 2, 2});
    return wmf;
}

// Puts raw in place of the end record, which takes eofSize bytes (20 in an enhanced metafile, 6 in
// a Windows one). The header stays as built, and nothing follows raw.
QByteArray withRawRecord(QByteArray file, const QByteArray& raw, int eofSize)
{
    file.chop(eofSize);
    return file + raw;
}

struct Case {
    const char* name;
    std::function<QByteArray()> file;
    bool loads; // false: the load fails; true: the picture keeps the box
};

// A file that loads must report success even though its play stopped early. The size is asserted
// before the pixel is read, so a null image ends this case only and the caller's loop goes on.
void check(const Case& c, const std::function<QImage(const QByteArray&, CodecResult*)>& decode)
{
    CodecResult result;
    const QImage image = decode(c.file(), &result);
    if (!c.loads) {
        EXPECT_TRUE(image.isNull()) << c.name;
        EXPECT_EQ(result.status, CodecStatus::Damaged) << c.name;
        EXPECT_FALSE(result.message.isEmpty()) << c.name;
        return;
    }
    ASSERT_EQ(image.size(), QSize(20, 20)) << c.name;
    EXPECT_TRUE(result.ok()) << c.name;
    // (4, 4) lies inside the box, which spans 2 to 8 both ways.
    EXPECT_EQ(rgbAt(image, 4, 4), kRed) << c.name;
}

} // namespace

TEST(DamagedMetafile, EnhancedHeadersFailAndBadRecordsStopThePlay)
{
    // Cases marked false damage the header, the others only what follows the box. Sizes here are
    // in bytes and include the type and size fields. A record of size 0 would never move the
    // reader forward, so it has to end the play.
    const Case cases[] = {
        {"empty", [] { return QByteArray(); }, false},
        {"header cut short", [] { return emfWithBox().finish().left(60); }, false},
        {"wrong signature", [] { QByteArray f = emfWithBox().finish(); f[41] = 'X'; return f; }, false},
        {"header size past the end", [] { QByteArray f = emfWithBox().finish(); setLe32(f, 4, 1 << 30); return f; }, false},
        {"header size below minimum", [] { QByteArray f = emfWithBox().finish(); setLe32(f, 4, 8); return f; }, false},
        {"huge frame", [] { QByteArray f = emfWithBox().finish(); setLe32(f, 32, 0x7FFFFFFF); return f; }, false},
        {"huge bounds, empty frame", [] {
             QByteArray f = emfWithBox().finish();
             // Offset 32 is the right edge of the frame and 16 that of the bounds, so the huge
             // value is moved to the other rectangle.
             setLe32(f, 32, 0), setLe32(f, 16, 0x7FFFFFFF);
             return f;
         }, false},
        {"records cut short", [] { return emfWithBox().finish().chopped(10); }, true},
        {"record size 0", [] { return withRawRecord(emfWithBox().finish(), le32s({43, 0, 0, 0}), 20); }, true},
        {"record size past the end", [] { return withRawRecord(emfWithBox().finish(), le32s({43, 4000, 0, 0}), 20); }, true},
        {"record shorter than its fields", [] { return withRawRecord(emfWithBox().finish(), le32s({43, 12, 0}), 20); }, true},
        {"point count past the record", [] {
             return withRawRecord(emfWithBox().finish(), le32s({86, 36, 0, 0, 0, 0, -1}), 20);
         }, true},
        {"text offset past the record", [] {
             // The text has 1000 characters of 2 bytes at offset 0x7FFFFFF0. Offset plus 2000
             // passes the largest signed 32-bit value, so a check that adds them in an int would
             // overflow.
             return withRawRecord(emfWithBox().finish(),
                                  le32s({84, 76, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1000, 0x7FFFFFF0, 0, 0, 0, 0, 0, 0}), 20);
         }, true},
        {"bitmap offsets past the record", [] {
             // The offsets -8 and -4 are huge when read as unsigned. Added to their lengths in 32
             // bits they wrap to 32 and 12, which would seem to lie inside the 80-byte record.
             return withRawRecord(emfWithBox().finish(),
                                  le32s({81, 80, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, -8, 40, -4, 16, 0, 0xCC0020, 2, 2}),
                                  20);
         }, true},
        {"object index out of the table", [] {
             return withRawRecord(emfWithBox().finish(), le32s({39, 24, 70000, 0, 0, 0, 37, 12, 70000}), 20);
         }, true},
        {"huge extents", [] {
             // A window of 1 x 1 is mapped to a viewport of 0x7FFFFFFF, so the ellipse's
             // coordinate 5 becomes 10737418235, far beyond 32 bits.
             return withRawRecord(emfWithBox().finish(),
                                  le32s({17, 12, 8, 9, 16, 1, 1, 11, 16, 0x7FFFFFFF, 0x7FFFFFFF, 42, 24, 0, 0, 5, 5}),
                                  20);
         }, true},
    };
    for (const Case& c : cases)
        check(c, [](const QByteArray& d, CodecResult* r) { return decodeEmf(d, r); });
}

TEST(DamagedMetafile, WindowsHeadersFailAndBadRecordsStopThePlay)
{
    const Case cases[] = {
        {"empty", [] { return QByteArray(); }, false},
        {"header cut short", [] { return wmfWithBox().finish().left(30); }, false},
        {"wrong header size", [] { QByteArray f = wmfWithBox().finish(); f[24] = 5; return f; }, false},
        {"zero units per inch", [] { QByteArray f = wmfWithBox().finish(); f[14] = 0, f[15] = 0; return f; }, false},
        {"huge placeable box", [] {
             // One unit per inch makes the box 65535 inches wide. The 20-unit box at 96 per inch
             // gives 20 pixels, so this one would need 65535 * 96 = 6291360.
             WmfBuilder w(QRect(-32768, -32768, 65535, 65535), 1);
             return w.finish();
         }, false},
        {"huge window extent", [] {
             // This builder is given no box, and the window extent is what claims the size.
             WmfBuilder w;
             w.record(0x020C, {30000, 30000});
             return w.finish();
         }, false},
        {"records cut short", [] { return wmfWithBox().finish().chopped(4); }, true},
        {"record size 0", [] { return withRawRecord(wmfWithBox().finish(), le16s({0, 0, 0x041B}), 6); }, true},
        {"record size past the end", [] { return withRawRecord(wmfWithBox().finish(), le16s({900, 0, 0x041B}), 6); }, true},
        {"record shorter than its fields", [] { return withRawRecord(wmfWithBox().finish(), le16s({4, 0, 0x041B, 1}), 6); }, true},
        {"point count past the record", [] {
             return withRawRecord(wmfWithBox().finish(), le16s({5, 0, 0x0324, 0xFFFF, 0}), 6);
         }, true},
        {"text count past the record", [] {
             return withRawRecord(wmfWithBox().finish(), le16s({6, 0, 0x0521, 0x7FFF, 0, 0}), 6);
         }, true},
        {"bitmap header damaged", [] {
             // The bitmap starts after 14 words of the record, and its first field, the header
             // size, reads 0xFFFFFFFF with only three words behind it.
             return withRawRecord(wmfWithBox().finish(),
                                  le16s({19, 0, 0x0F43, 0x20, 0xCC, 0, 2, 2, 0, 0, 2, 2, 0, 0, 0xFFFF, 0xFFFF, 0, 0, 0}), 6);
         }, true},
        {"huge extents", [] {
             // Sizes in this format count 16-bit words. The 1 x 1 window on a 0x7FFF viewport
             // takes coordinate 5 to 163835, beyond 16 bits.
             return withRawRecord(wmfWithBox().finish(),
                                  le16s({4, 0, 0x0103, 8, 5, 0, 0x020C, 1, 1, 5, 0, 0x020E, 0x7FFF, 0x7FFF,
                                         7, 0, 0x041B, 5, 5, 0, 0}), 6);
         }, true},
    };
    for (const Case& c : cases)
        check(c, [](const QByteArray& d, CodecResult* r) { return decodeWmf(d, r); });
}
