// The small text settings files: a whole file is one list of lines, one value
// a line. Files written by older versions and by hand may end their lines with
// CRLF or LF, so both are read; writing always uses CRLF, as those files did.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace platform {

// How a file's bytes become lines of text. Settings text of an older version
// was written in the Windows ANSI code page (decodeText); lists of file and
// folder names hold each name as the bytes it has on disk, whether UTF-8 or
// not, so every name read opens its file (localnames.h).
enum class LineText { Settings, Names };

// The file's lines, without their line ends; a final line end adds no empty
// line. std::nullopt when the file is missing or cannot be read, is no regular
// file or is larger than a settings file can be.
std::optional<QStringList> readLines(const QString& path, LineText kind = LineText::Settings);

// Writes the lines whole, each followed by CRLF, through a temporary file that
// replaces the target only once it is complete; a name's bytes are written as
// they are on disk. A line that holds a line break would come back as two, so
// nothing is written then. False when anything failed, with the reason in
// *reason; the old file is then as it was.
bool writeLines(const QString& path, const QStringList& lines, QString* reason = nullptr);

// Whether text can be kept as one line of a line file.
bool fitsOneLine(const QString& text);
// Text with its line breaks shown as blanks, for a message about it.
QString onOneLine(QString text);

// Text of a file written by an older version (the Windows ANSI code page) or a
// newer one (UTF-8): valid UTF-8 is read as such, anything else as Latin-1, so
// no byte is lost.
QString decodeText(const QByteArray& bytes);

// Lines split at CRLF, LF or CR, empty lines kept; a final line end adds no
// empty line.
QStringList splitLines(const QString& text);
QStringList splitLines(const QByteArray& bytes, LineText kind);

// Only the exact text "true" is true.
bool textBool(const QString& text);
QString boolText(bool value);

// A decimal integer (surrounding blanks allowed); anything else gives fallback.
int textInt(const QString& text, int fallback);

// A colour stored as decimal text. Values with the top byte set (system
// colours) were stored as negative numbers; both spellings read back the same.
std::uint32_t textColor(const QString& text, std::uint32_t fallback);
QString colorText(std::uint32_t color);

} // namespace platform
