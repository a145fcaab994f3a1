// The names under which the page is saved.
#pragma once

#include <QString>

// Save writes a bitmap named after the caption's file name, in the current
// folder: "C:\Pictures\cat.jpg" -> "cat.bmp", "a.b.c" -> "a.bmp", "x" -> "x.bmp".
QString plainSaveName(const QString& caption);

enum class PageFormat { Bmp, Jpeg, Gif };

struct SaveAsTarget {
    QString name; // as it will be written
    PageFormat format;
};

// Save As: the name's extension decides the format, but the JPEG filter (2)
// and the GIF filter (3) append their extension to a name of another kind.
// Anything that is neither JPEG nor GIF is written as a bitmap ending ".bmp":
// "pic.jpeg" with filter 2 -> "pic.jpeg.jpg", "pic.gif" with filter 1 -> a GIF,
// "pic.png" with filter 1 -> "pic.png.bmp".
SaveAsTarget saveAsTarget(const QString& chosen, int filterIndex);
