// The rules of the browser's address box: what counts as a web address, which
// file an address names, and the history of typed addresses.
#pragma once

#include <QString>
#include <QStringList>

// "http:" or "https:", any other "scheme://" but "file://", or "www." (any
// case). Everything else is taken for a file.
bool isWebAddress(const QString& text);

// The file the text names: a "file://" link decoded, any other text as it
// stands.
QString addressFile(const QString& text);

// The picture kinds the address box can hand to the page: JPEG, BMP and GIF.
bool isAddressPicture(const QString& path);

// The history keeps this many addresses.
constexpr int kHistoryLength = 100;

// history with address on top and the oldest dropped beyond the length.
// The same address typed twice is kept twice.
QStringList withNewestAddress(QStringList history, const QString& address);
