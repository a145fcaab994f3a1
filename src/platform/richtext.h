// Rich text files for the rich-text editor: our own RTF reader and writer over
// QTextDocument.
//
// What a document carries through a file: paragraphs with their alignment
// (left, right, centre, justified), first-line, left and right indents and
// bullets; runs with their font name, size in points, bold, italic, underline,
// strike-out and colour. Indents are held in the document in pixels at 96 per
// inch (kPixelsPerPoint), the unit QTextEdit lays out in; a bullet paragraph's
// left margin is where its text starts, its list adds no indent of its own.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace platform {

inline constexpr double kPixelsPerPoint = 4.0 / 3.0;

// What a file held that the document cannot: the reader leaves it out and says
// so, so the user can be told that saving the document will not keep it. A
// table's cells stay as text, tab-separated, a row a paragraph.
struct RtfDropped {
    bool pictures = false;
    bool objects = false;
    bool tables = false;
    bool any() const { return pictures || objects || tables; }
};

// Replaces doc's content with the RTF text. False, with doc untouched, when the
// bytes are not RTF; damaged RTF (truncated, unbalanced) gives what could be read.
// The load is not an undo step. *dropped (when given) tells what was left out.
bool readRtf(const QByteArray& rtf, QTextDocument* doc, RtfDropped* dropped = nullptr);

// The whole document as RTF (Windows-1252 text, other characters as \u).
QByteArray writeRtf(const QTextDocument* doc);

// False, with doc untouched, when the file is missing, unreadable or not RTF.
bool loadRtfFile(const QString& path, QTextDocument* doc, RtfDropped* dropped = nullptr);

// Writes through a temporary file renamed over path, so a failed save leaves
// the old file whole. False with the reason in *reason when the file could
// not be written.
bool saveRtfFile(const QString& path, const QTextDocument* doc, QString* reason = nullptr);

} // namespace platform
