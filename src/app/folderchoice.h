// Name rules of the folder chooser.
#pragma once

#include <QString>
#include <QStringList>

namespace folderchoice {

// A file's name without its folder and without everything from its first
// "." on: "/a/walk001.bmp" -> "walk001", "/a/b.c/x.y.bmp" -> "x".
QString seriesName(const QString& filePath);

// The root of the volume a folder lies on: the longest of the roots that is
// the folder itself or one of its parents; empty when none is.
QString volumeRootOf(const QString& folder, const QStringList& roots);

} // namespace folderchoice
