// File-dialog filters as the windows write them, "Desc|*.a;*.b|Desc2|*.c",
// turned into the name filters a Qt file dialog takes, "Desc (*.a *.b)", and
// back to the 1-based filter index the windows work with.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::ui {

// One name filter per description and pattern pair; an unpaired trailing
// description is dropped. A description that already ends with its own pattern
// list, "Bitmaps (*.bmp)", is not given a second one.
QStringList qtNameFilters(const QString& filterSpec);

// The 1-based index of a name filter made by qtNameFilters, 0 when none matches.
int filterIndexOf(const QString& filterSpec, const QString& nameFilter);

// The name filter at a 1-based index; an index out of range means the first,
// as it did in the dialogs the windows were written for. Empty without filters.
QString nameFilterAt(const QString& filterSpec, int filterIndex);

// The first plain extension of the filter at a 1-based index, without its dot
// ("JPEG (*.jpg)|*.jpg;*.jpeg" gives "jpg"); an index out of range means the
// first filter. Empty when that filter names no extension ("*.*").
QString firstExtensionAt(const QString& filterSpec, int filterIndex);

} // namespace platform::ui
