// The small text settings files: a whole file is one list of lines, one value
// a line. Files written by older versions and by hand may end their lines with
// CRLF or LF, so both are read; writing always uses CRLF, as those files did.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace platform {

// The file's lines, without their line ends; a final line end adds no empty
// line. std::nullopt when the file is missing or cannot be read, is no regular
// file or is larger than a settings file can be.
std::optional<QStringList> readLines(const QString& path);

// Writes the lines whole, each followed by CRLF, through a temporary file that
// replaces the target only once it is complete. False when anything failed,
// with the reason in *reason; the old file is then as it was.
bool writeLines(const QString& path, const QStringList& lines, QString* reason = nullptr);

// Text of a file written by an older version (the Windows ANSI code page) or a
// newer one (UTF-8): valid UTF-8 is read as such, anything else as Latin-1, so
// no byte is lost.
QString decodeText(const QByteArray& bytes);

// Lines split at CRLF, LF or CR, empty lines kept; a final line end adds no
// empty line.
QStringList splitLines(const QString& text);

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
