// Names and addresses the text editors build when they hand text or the page
// to a file, the browser or the desktop's mail program. User text only ever
// reaches an address percent-encoded.
#pragma once

#include <QString>

// The save dialog's choice made final: with the web-page (1), text (2) or
// rich-text (4) filter a name without that filter's extension gets it
// appended ("x.htm" with filter 1 becomes "x.htm.html"); filter 3 keeps the
// name as typed.
QString savedTextName(const QString& name, int filterIndex);

// The dictionary address asked for a word: one "/" between the address and
// "search?q=", then the selection percent-encoded.
QString lookupAddress(const QString& dictionary, const QString& selection);

// The e-mail picture's file: every character of the date that is not a
// digit becomes "-".
QString emailPictureName(const QString& programFolder, const QString& shortDate);
