/*
 * Draws a list of pictures onto white sheets of named thumbnails. planContactSheets() fixes the
 * number and size of the sheets, and fillContactSheets() then reads pictures on worker threads and
 * draws them on its own thread in list order. The reads wait in a queue whose front always belongs
 * to the next cell, so a slow picture delays the cells but cannot change their order. An
 * unreadable picture leaves its place blank and still gets its name.
 */
#include "browser/contactsheets.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <deque>
#include <future>

#include "browser/picturefilenames.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/jpegcodec.h"
#include "platform/codecs/picturereader.h"
#include "platform/raster/stretchcopy.h"

namespace {

constexpr int kCellsPerRow = 4;
constexpr int kRowsPerSheet = 10;

} // namespace

// Both divisions round up. 5 files need 2 rows, so one sheet of 500 x 300; 41 files need 11 rows,
// so two sheets of 10 rows, the second mostly white. No files give 0 sheets, which
// fillContactSheets() tests for.
ContactSheetPlan planContactSheets(int files)
{
    ContactSheetPlan plan;
    if (files <= 0)
        return plan;
    const int rows = (files + kCellsPerRow - 1) / kCellsPerRow;
    if (rows <= kRowsPerSheet) {
        plan.sheets = 1;
        plan.rows = rows;
    } else {
        plan.sheets = (rows + kRowsPerSheet - 1) / kRowsPerSheet;
        plan.rows = kRowsPerSheet;
    }
    plan.sheetSize = QSize(500, 150 * plan.rows);
    return plan;
}

// Cells lie 120 apart across and 150 down: index 5 is column 1 of row 1, at 130, 160.
QPoint contactCellCorner(int index)
{
    return QPoint(10 + 120 * (index % kCellsPerRow), 10 + 150 * (index / kCellsPerRow));
}

int reducedJpegScale(int width, int height)
{
    // Whole hundreds of a side, with sides up to 200 counted as 1. The longer side decides: up to
    // 399 gives 2, 400 to 499 gives 4, and 500 or more gives 8. So 450 x 300 is decoded at a
    // quarter.
    const int a = width > 200 ? width / 100 : 1;
    const int b = height > 200 ? height / 100 : 1;
    if (a == 1 && b == 1)
        return 1;
    if (a > 4 || b > 4)
        return 8;
    if (a > 3 || b > 3)
        return 4;
    return 2;
}

// Runs on several worker threads at once, so it must keep to its own locals.
QImage readContactPicture(const QString& path)
{
    if (upperExtension(path) != QLatin1String(".JPG")) {
        const platform::PictureFile file = platform::readPicture(path);
        if (!file.ok())
            return {};
        return file.isGif ? file.gif.picture() : file.bitmap;
    }
    QByteArray bytes;
    if (!platform::readWholeFile(path, &bytes, nullptr))
        return {};
    // The size is read from the bytes first because the scale has to be known before decoding.
    const QSize size = platform::jpegSize(bytes);
    if (size.isEmpty())
        return {};
    return platform::decodeJpeg(bytes, {reducedJpegScale(size.width(), size.height())});
}

QFont contactNameFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

QImage blankContactSheet(QSize size)
{
    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    constexpr int kScreenDotsPerMetre = 3780; // 96 dots an inch
    sheet.setDotsPerMeterX(kScreenDotsPerMetre);
    sheet.setDotsPerMeterY(kScreenDotsPerMetre);
    return sheet;
}

void drawContactCell(QImage& sheet, QPoint corner, const QImage& picture, const QString& name)
{
    if (!picture.isNull()) {
        const int width = std::max(1, picture.width()), height = std::max(1, picture.height());
        // The longer side becomes 100, up or down: 400 x 200 and 50 x 25 both come out as 100 x
        // 50.
        const double factor = 100.0 / std::max(width, height);
        const QSize fitted(int(std::lrint(width * factor)), int(std::lrint(height * factor)));
        platform::stretchCopy(sheet, QRect(corner, fitted), picture, picture.rect(), platform::RasterOp::Copy,
                              width >= 100 ? platform::StretchMode::ColorOnColor
                                           : platform::StretchMode::BlackOnWhite);
    }
    QPainter painter(&sheet);
    const QFont font = contactNameFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured for the sheet and not the screen, so the widths match what the painter writes.
    const QFontMetrics metrics(font, &sheet);
    QString text = name;
    if (metrics.horizontalAdvance(text) >= 121)
        text = text.right(16);
    const int written = metrics.horizontalAdvance(text);
    // Centred in the 120 of the cell: a name 60 wide starts 30 in. drawText() takes the baseline,
    // hence the added ascent.
    const int x = corner.x() + int(std::lrint((120 - written) / 2.0));
    painter.drawText(QPoint(x, corner.y() + 120 + metrics.ascent()), text);
}

void fillContactSheets(const QStringList& paths, const std::function<bool()>& keepGoing,
                       const std::function<bool(const QImage&)>& offer)
{
    const ContactSheetPlan plan = planContactSheets(int(paths.size()));
    if (plan.sheets == 0)
        return;
    // Enough reads in flight to keep the cores busy, few enough that a stop
    // leaves little work behind.
    const int ahead = std::max(2, QThread::idealThreadCount());
    std::deque<std::future<QImage>> reads;
    int next = 0;
    // Called before each cell, so a read for that cell is in the queue by the time front() is
    // used.
    auto topUp = [&] {
        while (int(reads.size()) < ahead && next < paths.size())
            reads.push_back(std::async(std::launch::async, readContactPicture, paths[next++]));
    };
    auto finish = [&] {
        for (std::future<QImage>& read : reads)
            read.wait();
    };

    QImage sheet = blankContactSheet(plan.sheetSize);
    int file = 0;
    for (int s = 0; s < plan.sheets; ++s) {
        bool last = false;
        for (int cell = 0; cell < plan.rows * kCellsPerRow && file < paths.size(); ++cell) {
            // A stop still offers the sheet as far as it was drawn.
            if (!keepGoing()) {
                last = true;
                break;
            }
            topUp();
            const QImage picture = reads.front().get();
            reads.pop_front();
            drawContactCell(sheet, contactCellCorner(cell), picture, QFileInfo(paths[file]).fileName());
            if (++file == paths.size())
                last = true;
        }
        // The caller gets this image while drawing goes on in a new one, so a sheet it keeps is
        // not drawn over.
        const QImage filled = sheet;
        sheet = blankContactSheet(plan.sheetSize);
        if (!offer(filled) || last)
            break;
    }
    finish();
}
