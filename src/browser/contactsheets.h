// Contact sheets: the selected pictures of a folder drawn 4 a row, each
// fitted into 100 x 100 with its file name under it, up to 10 rows a sheet.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

struct ContactSheetPlan {
    int sheets = 0;
    int rows = 0;    // rows of every sheet of the run
    QSize sheetSize; // 500 x 150 per row
};

ContactSheetPlan planContactSheets(int files);

// The top-left corner of the picture of cell index (0 is the first of a
// sheet, 4 a row).
QPoint contactCellCorner(int index);

// 1, 2, 4 or 8: how much smaller a JPEG of that size is decoded for its cell.
int reducedJpegScale(int width, int height);

// The picture of path as its cell shows it: a ".JPG" decoded once at its
// reduced scale, anything else whole. Null when it cannot be read.
QImage readContactPicture(const QString& path);

// The font the names are written in.
QFont contactNameFont();

// Draws picture fitted into the cell at corner, and name under it. A name
// too wide for the cell is cut to its last 16 characters; whatever is
// written is centred under the picture.
void drawContactCell(QImage& sheet, QPoint corner, const QImage& picture, const QString& name);

// A new sheet: white, and at the screen's resolution so the names come out
// at the size they have on screen.
QImage blankContactSheet(QSize size);

// Fills the sheets of paths in list order. Before each cell, keepGoing() is
// asked whether to draw it (it lets the interface run and reports the stop);
// each filled sheet goes to offer(), which returns false to end the run.
// A stop or the last picture ends the run after its sheet is offered.
// Pictures are read ahead on worker threads; cells are drawn here, in order.
void fillContactSheets(const QStringList& paths, const std::function<bool()>& keepGoing,
                       const std::function<bool(const QImage&)>& offer);
