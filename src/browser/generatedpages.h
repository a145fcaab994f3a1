// The text of the pages the image browser writes for a picture and shows in
// its web view. Under the picture a page carries buttons; a click writes a
// command with the encoded path into window.status, which the browser window
// reads back (pagecommands.h).
#pragma once

#include <QString>
#include <QStringList>

struct PageHint {
    bool show = false; // the preference "Show image copy tip at bottom of image preview"
};

// The lines that open the picture page, up to its first button.
QStringList pageHeadLines();

// The picture page ("imview.html") of path, with its own head. A page made for
// a named file carries the path as the picture's alt text; the page of the
// file list's selection has none.
QStringList picturePageLines(const QString& path, bool altText, int previewWidth, PageHint hint);

// The enlarged page ("imview2.html"): header, then the picture at "200%"
// (factor 0) or "400%" (any other factor). A named file gets the width and
// alt text; the file list's selection gets width and height.
QStringList enlargedPageLines(const QStringList& header, const QString& path, bool namedFile,
                              int factor, PageHint hint);

// The page of one picture of the page list: header, then the picture.
QStringList onePicturePageLines(const QStringList& header, const QString& path, int previewWidth,
                                PageHint hint);

// The closing line of a page that shows the hint, with the instructions.
QString instructionsLine();
