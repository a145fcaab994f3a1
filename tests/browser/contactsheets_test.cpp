/*
 * Checks how a set of picture files is laid out on contact sheets, from the arithmetic to the
 * finished images. The first tests fix the plan of sheets, the cell corners and the size JPEGs are
 * decoded at; the next draws single cells on a blank sheet. The last runs fillContactSheets over
 * real files with two callbacks, one asked whether to go on and one offered the sheets. The known
 * corner colours of quarteredPicture let a single pixel show that a cell was filled.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTemporaryDir>

#include "browser/contactsheets.h"
#include "browserfixture.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/codecs/jpegcodec.h"

namespace {

bool allWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// The columns of area that hold any non-white pixel.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area)
{
    // Both stay -1 when the area is all white, which callers test through the first value. Columns
    // are counted from the image's left edge, not the area's.
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST(ContactSheets, SheetsRowsAndCellCorners)
{
    struct Case {
        int files, sheets, rows;
    };
    // Four cells to a row and ten rows to a full sheet: 5 files take 2 rows, so the sheet is 300
    // high, while 41 need a second sheet and the planned size stays at the full 1500.
    for (const Case& c : {Case{1, 1, 1}, Case{5, 1, 2}, Case{40, 1, 10}, Case{41, 2, 10}, Case{81, 3, 10}}) {
        const ContactSheetPlan plan = planContactSheets(c.files);
        EXPECT_EQ(plan.sheets, c.sheets) << c.files;
        EXPECT_EQ(plan.sheetSize, QSize(500, 150 * c.rows)) << c.files;
    }
    EXPECT_EQ(planContactSheets(0).sheets, 0);
    EXPECT_EQ(contactCellCorner(0), QPoint(10, 10));
    EXPECT_EQ(contactCellCorner(3), QPoint(370, 10));
    EXPECT_EQ(contactCellCorner(4), QPoint(10, 160));
    EXPECT_EQ(contactCellCorner(39), QPoint(370, 1360));
}

TEST(ContactSheets, ReducedJpegScale)
{
    struct Case {
        int width, height, scale;
    };
    // The longer side decides: 900 / 4 = 225 is still above 201, which itself needs halving, so
    // 200 x 900 takes 8 although it is narrow. 1600 also takes 8, leaving 200.
    for (const Case& c : {Case{1600, 1200, 8}, Case{300, 250, 2}, Case{150, 150, 1}, Case{450, 120, 4},
                          Case{201, 201, 2}, Case{200, 900, 8}}) {
        EXPECT_EQ(reducedJpegScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
}

TEST(ContactSheets, JpegIsDecodedOnceAtItsReducedSize)
{
    QTemporaryDir dir;
    struct Case {
        QString name;
        QSize size, decoded;
    };
    // mid.JPG is reduced like a lower-case name, 300 x 250 by 2, while whole.jpeg comes back at
    // full size though big.jpg of the same size is reduced by 8.
    for (const Case& c : {Case{"big.jpg", {1600, 1200}, {200, 150}}, Case{"mid.JPG", {300, 250}, {150, 125}},
                          Case{"small.jpg", {150, 150}, {150, 150}}, Case{"whole.jpeg", {1600, 1200}, {1600, 1200}}}) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(platform::writeJpeg(quarteredPicture(c.size.width(), c.size.height()), path, 80, false));
        EXPECT_EQ(readContactPicture(path).size(), c.decoded) << c.name.toStdString();
    }
}

TEST(ContactSheets, CellsHoldTheFittedPictureAndItsName)
{
    QImage sheet = blankContactSheet(QSize(500, 150));
    const QPoint corner = contactCellCorner(1);
    drawContactCell(sheet, corner, quarteredPicture(200, 100), "a.bmp");
    // 200 x 100 becomes 100 x 50 at the corner; nothing of it beyond.
    EXPECT_EQ(sheet.pixel(corner), qRgb(200, 30, 30));
    EXPECT_EQ(sheet.pixel(corner + QPoint(99, 49)), qRgb(230, 230, 40));
    EXPECT_TRUE(allWhite(sheet, QRect(corner + QPoint(0, 50), QSize(100, 60))));
    EXPECT_TRUE(allWhite(sheet, QRect(corner + QPoint(100, 0), QSize(19, 100))));
    // The name is centred under the picture.
    const auto [left, right] = inkColumns(sheet, QRect(corner.x() - 10, corner.y() + 118, 140, 20));
    ASSERT_GE(left, 0);
    // Cells are 120 apart, so the name is centred on 60, the middle of that step, rather than on
    // 50, the middle of the picture.
    EXPECT_NEAR((left + right) / 2.0, corner.x() + 60, 3);

    // An unreadable picture leaves its cell white, with the name.
    QImage other = blankContactSheet(QSize(500, 150));
    drawContactCell(other, corner, QImage(), "gone.jpg");
    EXPECT_TRUE(allWhite(other, QRect(corner, QSize(120, 110))));
    EXPECT_GE(inkColumns(other, QRect(corner.x(), corner.y() + 118, 120, 20)).first, 0);

    // A long name is cut to its last 16 characters and starts in its cell.
    QImage cut = blankContactSheet(QSize(500, 150));
    const QString longName = "a very long file name of a holiday picture 0042.jpg";
    drawContactCell(cut, corner, QImage(), longName);
    // The whole width of the sheet is searched, so that ink spilling into a neighbouring cell
    // would show in the bounds.
    const auto [cutLeft, cutRight] = inkColumns(cut, QRect(0, corner.y() + 118, 500, 20));
    EXPECT_GE(cutLeft, corner.x());
    EXPECT_LE(cutRight, corner.x() + 120);
    const QFontMetrics metrics(contactNameFont(), &cut);
    EXPECT_NEAR(cutRight - cutLeft, metrics.horizontalAdvance(longName.right(16)), 3);
}

TEST(ContactSheets, RunOffersSheetsAndStops)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 41; ++i) {
        paths << dir.filePath(QStringLiteral("p%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(platform::writeBmp(quarteredPicture(20, 20), paths.last()));
    }
    QList<QImage> offered;
    auto keep = [&](const QImage& sheet) {
        offered << sheet;
        return true;
    };
    fillContactSheets(paths, [] { return true; }, keep);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].size(), QSize(500, 1500));
    EXPECT_EQ(offered[1].size(), QSize(500, 1500));
    EXPECT_EQ(offered[0].pixel(contactCellCorner(39)), qRgb(200, 30, 30));
    EXPECT_EQ(offered[1].pixel(contactCellCorner(0)), qRgb(200, 30, 30));
    EXPECT_TRUE(allWhite(offered[1], QRect(contactCellCorner(1), QSize(100, 100))));

    // Stop after the third picture: that sheet is offered, and no more.
    offered.clear();
    int cells = 0;
    // The callback says yes three times and no on the fourth call, so cells 0 to 2 are filled and
    // cell 3 stays white. The unfinished sheet must still reach keep.
    fillContactSheets(paths, [&] { return ++cells <= 3; }, keep);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].pixel(contactCellCorner(2)), qRgb(200, 30, 30));
    EXPECT_TRUE(allWhite(offered[0], QRect(contactCellCorner(3), QSize(100, 100))));

    // Declining ends the run too.
    offered.clear();
    fillContactSheets(paths, [] { return true; }, [&](const QImage& sheet) {
        offered << sheet;
        return false;
    });
    EXPECT_EQ(offered.size(), 1);

    // An unreadable file among readable ones: its cell stays white.
    offered.clear();
    // The missing file sits in the middle to show that it keeps its place: the third path still
    // lands in cell 2.
    const QStringList mixed = {paths[0], dir.filePath("missing.jpg"), paths[1]};
    fillContactSheets(mixed, [] { return true; }, keep);
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].size(), QSize(500, 150));
    EXPECT_TRUE(allWhite(offered[0], QRect(contactCellCorner(1), QSize(100, 100))));
    EXPECT_EQ(offered[0].pixel(contactCellCorner(2)), qRgb(200, 30, 30));
}
