// The browser's small files (the address history, the favourites, the home
// and start pages) are written whole, their folder made first if need be.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// False when the file could not be written; the user has been told why, in a
// box over window.
bool saveLines(QWidget* window, const QString& path, const QStringList& lines);
