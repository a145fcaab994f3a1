// Series name and frame number read back from a numbered frame file's name,
// "Bfly012.bmp" -> "Bfly" and 12.
#pragma once

#include <QString>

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
