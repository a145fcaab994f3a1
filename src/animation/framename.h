// Numbered frame files: "walk" + "007" + ".bmp". The number text is the one
// rule of every window that writes frames, and SplitFrameName reads series
// name and number back from such a name, "Bfly012.bmp" -> "Bfly" and 12.
#pragma once

#include <QString>

// Three digits up to 999 ("000", "042"), more beyond ("1234"); a negative
// number gets the two zeros too ("00-3").
QString frameNumberText(int n);

// The number text and ".bmp"; callers put folder and series name in front.
QString frameFileName(int n);

// fileName has no folder. The number is the run of digits ending the text
// before the first "."; number is left alone when there is no such run (or it
// is too long for an int), and a name shorter than four characters comes back
// whole as the series.
void SplitFrameName(const QString& fileName, int& number, QString& series);

struct FramePath {
    QString folder; // up to and including the last "/" or "\", empty without one
    QString series;
};

// A full path split into its folder and the series name of its file name.
FramePath splitFramePath(const QString& path);

// A folder as the frame windows keep it, ending with "/" so a file name can
// follow at once; an empty folder stays empty.
QString withSeparator(QString folder);
