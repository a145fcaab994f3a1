// How file paths are written into the generated pages and read back from the
// commands those pages send. A path sits in three places of a page: inside a
// JavaScript string of a button's click handler (encoded with urlitize), in a
// file link (linkPath) and as alt text (altText). Each form is safe in its
// place whatever the file is called, and leaves an ordinary path as it is.
#pragma once

#include <QString>

// Blanks, apostrophes and ampersands become "%20", "%%" and "%26", so the path
// fits a single-quoted handler in a double-quoted script string; "%" itself
// becomes "%25" first and quotes, backslashes, colons, angle brackets and
// control characters get their "%XX" form too, so every path survives the
// trip and no file name can pass for a command key. A byte of a name that is
// not UTF-8 (platform/localnames.h) is written "%uDCxx".
QString urlitize(const QString& path);
// The inverse of urlitize for every path; a "%" that starts no escape stays.
QString decodePagePath(const QString& encoded);

// The local path of a file link ("file:///home/a%20b.jpg" -> "/home/a b.jpg");
// empty when the text is no file link.
QString fileofurl(const QString& text);

// path as the part after "file://" of a double-quoted href or src: characters
// that would end the attribute or change the address ("%", "#", "?", and "\",
// which a browser reads as "/") are escaped, and so is each byte of a name
// that is not UTF-8; blanks stay (the browser encodes them).
QString linkPath(const QString& path);
// path as an unquoted attribute value: quotes, "=", "<", ">", "&", "`" and
// control characters become character references, so the value can never
// open a new attribute or tag.
QString altText(const QString& path);
// The line with every character outside printable ASCII written as a numeric
// character reference, so a page reads the same whatever encoding the
// browser assumes for it.
QString asciiHtml(const QString& line);
