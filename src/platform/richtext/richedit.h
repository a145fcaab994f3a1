// The rich edit control of the text editors: a QTextEdit that reads and writes
// its files by content (RTF or plain text), pastes only what a file can hold,
// and answers the paragraph, selection, find and line queries the editors use.
#pragma once

#include <QHash>
#include <QTextEdit>

#include "platform/richtext/documentfile.h"
#include "platform/richtext/paragraphindents.h"

class QPrinter;

namespace platform {

// The character attributes the font commands work on: the selection's when at
// least one character is selected, else those the next typed text takes.
class TextAttributes {
public:
    explicit TextAttributes(QTextEdit* edit) : edit_(edit) {}
    // The same on a cursor of the caller's own, which can move over the text
    // without moving the editor's selection.
    TextAttributes(QTextEdit* edit, QTextCursor* cursor) : edit_(edit), cursor_(cursor) {}

    QString name() const;
    void setName(const QString& family);
    double size() const; // points
    void setSize(double points);
    bool bold() const;
    void setBold(bool on);
    bool italic() const;
    void setItalic(bool on);
    bool underline() const;
    void setUnderline(bool on);
    bool strikeOut() const;
    void setStrikeOut(bool on);
    QColor color() const;
    void setColor(const QColor& color);
    // Name, size and style of the font; the colour stays.
    void setFont(const QFont& font);

private:
    QTextCharFormat format() const;
    void merge(const QTextCharFormat& change);

    QTextEdit* edit_;
    QTextCursor* cursor_ = nullptr;
    // The colour changes made so far: a format used again keeps its hash, so
    // a long run of colour changes merges much faster.
    QHash<QRgb, QTextCharFormat> colorChanges_;
};

class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);

    // Whether saveToFile writes plain text; files are read by their content.
    bool plainTextMode() const { return plainTextMode_; }
    void setPlainTextMode(bool on) { plainTextMode_ = on; }

    // Replaces the document with the file's content and marks it not
    // modified; when the file cannot be read the document stays as it was.
    // Plain text is written back in the encoding and line ends it was read
    // with.
    DocumentLoad loadFromFile(const QString& path);
    // False with the reason in *reason when the file could not be written.
    // Text that its encoding cannot hold any more is written as UTF-8 only
    // when the user agrees; else false with no reason (the user cancelled).
    bool saveToFile(const QString& path, QString* reason = nullptr);

    TextAttributes currentAttributes() { return TextAttributes(this); }
    TextAttributes attributesAt(QTextCursor* cursor) { return TextAttributes(this, cursor); }

    // The font and colour of text that has none of its own.
    QFont editorFont() const;
    void setEditorFont(const QFont& font);
    QColor editorColor() const;
    void setEditorColor(const QColor& color);

    // Of the paragraph at the selection's start; set on every selected paragraph.
    ParagraphIndents paragraphIndents() const;
    void setParagraphIndents(const ParagraphIndents& indents);
    Qt::Alignment paragraphAlignment() const;
    bool bullets() const;
    void setBullets(bool on);

    int selStart() const;
    int selLength() const;
    // Position of text in the span [start, start + length) of the document's
    // characters, or -1.
    int findText(const QString& text, int start, int length, Qt::CaseSensitivity cs) const;
    // Display lines, counted from 0 as the control lays them out.
    int lineFromChar(int position) const;
    int lineIndex(int line) const; // position of the line's first character

    bool canUndo() const;

    // Prints the document on a confirmed printer; title names the print job.
    void printDocument(const QString& title, QPrinter* printer) const;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool plainTextMode_ = false;
    PlainTextForm textForm_;
};

} // namespace platform
