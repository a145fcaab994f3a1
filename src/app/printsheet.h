// The sheet the print previewer prints: white, with the picture stretched
// into its place on it (parts off the sheet are cut away), or over the whole
// sheet in stretch mode.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace preview {

QImage composeSheet(const QImage& picture, QSize sheet, const QRect& place, bool stretch);

} // namespace preview
