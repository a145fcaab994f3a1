/*
 * Implements a rich text editor on QTextEdit, together with TextAttributes, which reads and
 * changes character formatting. TextAttributes works on its own cursor when it has one and on the
 * editor's selection otherwise; its getters go through format() and its setters through merge(),
 * and what a run leaves unset falls back to the document's default font or the palette's text
 * colour. RichEdit loads and saves through the document file functions and carries textForm_ from
 * a load to later saves. Its paragraph getters look at the paragraph where the selection starts,
 * while the setters reach each paragraph the selection touches.
 */
#include "platform/richtext/richedit.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>

#include "platform/ui/messagebox.h"

namespace platform {

// --- TextAttributes ---

QTextCharFormat TextAttributes::format() const
{
    const QTextCursor cursor = cursor_ ? *cursor_ : edit_->textCursor();
    if (!cursor.hasSelection())
        return cursor_ ? cursor_->charFormat() : edit_->currentCharFormat();
    // charFormat() describes the character before the cursor, so the cursor steps over the first
    // selected character to read that one. A mixed selection thus reports the format of its start.
    QTextCursor first(edit_->document());
    first.setPosition(cursor.selectionStart());
    first.movePosition(QTextCursor::NextCharacter);
    return first.charFormat();
}

void TextAttributes::merge(const QTextCharFormat& change)
{
    // Merging touches only the properties set in change, so each setter fills in just its own.
    // Without a selection the editor's current format changes, which applies to text typed next.
    if (cursor_)
        cursor_->mergeCharFormat(change);
    else
        edit_->mergeCurrentCharFormat(change);
}

QString TextAttributes::name() const
{
    const QStringList families = format().fontFamilies().toStringList();
    if (!families.isEmpty() && !families.front().isEmpty())
        return families.front();
    return edit_->document()->defaultFont().family();
}

void TextAttributes::setName(const QString& family)
{
    QTextCharFormat change;
    change.setFontFamilies(QStringList{family});
    merge(change);
}

double TextAttributes::size() const
{
    const QTextCharFormat f = format();
    // Zero means the run sets no point size of its own.
    if (f.fontPointSize() > 0)
        return f.fontPointSize();
    const QFont base = edit_->document()->defaultFont();
    // A font sized in pixels reports a point size of -1, so its pixels are converted: 16 pixels
    // are 12 points.
    return base.pointSizeF() > 0 ? base.pointSizeF() : base.pixelSize() / kPixelsPerPoint;
}

void TextAttributes::setSize(double points)
{
    QTextCharFormat change;
    change.setFontPointSize(points);
    merge(change);
}

bool TextAttributes::bold() const
{
    const QTextCharFormat f = format();
    // Asking whether the weight is set tells an explicit normal from no setting, so a run made
    // normal reads as not bold even when the default font is bold.
    return (f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : edit_->document()->defaultFont().weight())
           >= QFont::DemiBold;
}

void TextAttributes::setBold(bool on)
{
    QTextCharFormat change;
    change.setFontWeight(on ? QFont::Bold : QFont::Normal);
    merge(change);
}

bool TextAttributes::italic() const
{
    const QTextCharFormat f = format();
    return f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : edit_->document()->defaultFont().italic();
}

void TextAttributes::setItalic(bool on)
{
    QTextCharFormat change;
    change.setFontItalic(on);
    merge(change);
}

bool TextAttributes::underline() const
{
    const QTextCharFormat f = format();
    // Qt can hold underlining under either property; the default font decides only when both are
    // absent.
    return f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
               ? f.fontUnderline()
               : edit_->document()->defaultFont().underline();
}

void TextAttributes::setUnderline(bool on)
{
    QTextCharFormat change;
    change.setFontUnderline(on);
    merge(change);
}

bool TextAttributes::strikeOut() const
{
    const QTextCharFormat f = format();
    return f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut()
                                                     : edit_->document()->defaultFont().strikeOut();
}

void TextAttributes::setStrikeOut(bool on)
{
    QTextCharFormat change;
    change.setFontStrikeOut(on);
    merge(change);
}

QColor TextAttributes::color() const
{
    const QTextCharFormat f = format();
    // A brush of style NoBrush carries no usable colour and counts as unset.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        return f.foreground().color();
    return edit_->palette().color(QPalette::Text);
}

void TextAttributes::setColor(const QColor& color)
{
    // The change for a colour is built once and kept under its RGBA value, so setting the same
    // colour again reuses it.
    auto change = colorChanges_.find(color.rgba());
    if (change == colorChanges_.end()) {
        QTextCharFormat format;
        format.setForeground(color);
        change = colorChanges_.insert(color.rgba(), format);
    }
    merge(*change);
}

void TextAttributes::setFont(const QFont& font)
{
    QTextCharFormat change;
    change.setFontFamilies(QStringList{font.family()});
    // A font sized in pixels has no point size to give, so the text keeps the size it had.
    if (font.pointSizeF() > 0)
        change.setFontPointSize(font.pointSizeF());
    change.setFontWeight(font.weight());
    change.setFontItalic(font.italic());
    change.setFontUnderline(font.underline());
    change.setFontStrikeOut(font.strikeOut());
    // A single merge applies the whole font, where the separate setters would make a change each.
    merge(change);
}

// --- RichEdit ---

namespace {

// The blocks from the one holding from to the one holding to, both included.
template <typename F>
void forEachBlock(const QTextDocument* doc, int from, int to, F&& f)
{
    // A selection that ends at the very start of a paragraph includes that paragraph: with "abcd"
    // in the first one, position 5 already belongs to the second. If to lies past the end, last is
    // invalid and the walk runs to the end of the document.
    const QTextBlock last = doc->findBlock(to);
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        f(block);
        if (block == last)
            break;
    }
}

int linesOf(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    // A block with no layout yet counts as one line.
    return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

const char* const kRtfMimeTypes[] = {"text/rtf", "application/rtf"};

} // namespace

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

DocumentLoad RichEdit::loadFromFile(const QString& path)
{
    const DocumentLoad result = loadDocumentFile(path, document());
    if (result.loaded) {
        // After an RTF load this is the default form, UTF-8 with LF, so nothing lingers from a
        // plain text file opened earlier.
        textForm_ = result.form;
        moveCursor(QTextCursor::Start);
        // Filling the document may have marked it modified. A failed load skips this and leaves
        // cursor, form and flag alone.
        document()->setModified(false);
    }
    return result;
}

bool RichEdit::saveToFile(const QString& path, QString* reason)
{
    // A trial encoding whose bytes are discarded; it lets the user be asked before anything is
    // written.
    if (plainTextMode_ && !encodePlainText(documentPlainText(document()), textForm_)) {
        const QString question = tr("The text holds characters that %1, the encoding it was read in, cannot hold. "
                                    "Save it as UTF-8?")
                                     .arg(encodingName(textForm_.encoding));
        if (ui::confirm(window(), question, ui::Buttons::YesNo) != ui::Answer::Yes) {
            // False with an empty reason means the user declined, as opposed to a write that
            // failed.
            if (reason)
                reason->clear();
            return false;
        }
        // Kept for later saves too; the line ends stay as they were read.
        textForm_.encoding = TextEncoding::Utf8;
    }
    return saveDocumentFile(path, document(), plainTextMode_, reason, textForm_);
}

QFont RichEdit::editorFont() const
{
    return document()->defaultFont();
}

void RichEdit::setEditorFont(const QFont& font)
{
    setFont(font);
    // The document's default font is what the TextAttributes getters fall back on, so it has to
    // change along with the widget's.
    document()->setDefaultFont(font);
}

QColor RichEdit::editorColor() const
{
    return palette().color(QPalette::Text);
}

void RichEdit::setEditorColor(const QColor& color)
{
    QPalette p = palette();
    // Text without a colour of its own follows this, and TextAttributes::color() reports it for
    // such text.
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

ParagraphIndents RichEdit::paragraphIndents() const
{
    return indentsOf(document()->findBlock(selStart()).blockFormat());
}

void RichEdit::setParagraphIndents(const ParagraphIndents& indents)
{
    QTextBlockFormat change;
    setIndents(change, indents);
    QTextCursor cursor = textCursor();
    // change holds only the margins and the text indent, so merging leaves alignment and lists
    // alone in the paragraphs selected.
    cursor.mergeBlockFormat(change);
}

Qt::Alignment RichEdit::paragraphAlignment() const
{
    // The mask strips vertical flags, so the result can be compared with a plain left, right,
    // centre or justify value.
    return document()->findBlock(selStart()).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

bool RichEdit::bullets() const
{
    return document()->findBlock(selStart()).textList() != nullptr;
}

void RichEdit::setBullets(bool on)
{
    const QTextCursor selection = textCursor();
    QTextCursor edit(document());
    // Groups the changes made through the other cursors below into one undo step, as an edit block
    // belongs to the document.
    edit.beginEditBlock();
    QTextList* list = nullptr;
    forEachBlock(document(), selection.selectionStart(), selection.selectionEnd(), [&](const QTextBlock& block) {
        QTextList* current = block.textList();
        if (!on) {
            if (current) {
                current->remove(block);
                QTextCursor at(block);
                // Read after remove(), which passes the list's indent on to the block; a format
                // fetched earlier would still tie the block to the list.
                QTextBlockFormat flat = block.blockFormat();
                flat.setIndent(0);
                at.setBlockFormat(flat);
            }
            return;
        }
        // Paragraphs that already have a bullet stay in their own list.
        if (current)
            return;
        // The first paragraph without a bullet creates the list and the later ones join it.
        if (list) {
            list->add(block);
            return;
        }
        // A bullet paragraph's text starts at its own left indent.
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        format.setIndent(0);
        QTextCursor at(block);
        list = at.createList(format);
    });
    edit.endEditBlock();
}

int RichEdit::selStart() const
{
    return textCursor().selectionStart();
}

int RichEdit::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

int RichEdit::findText(const QString& text, int start, int length, Qt::CaseSensitivity cs) const
{
    if (text.isEmpty() || length <= 0)
        return -1;
    // Indexes in the raw text match cursor positions, so the result can be used to set a
    // selection.
    const QString all = document()->toRawText();
    const qsizetype from = std::clamp<qsizetype>(start, 0, all.size());
    // Added in the wider type, so a large start and length cannot overflow int.
    const qsizetype end = std::clamp<qsizetype>(qsizetype(start) + length, from, all.size());
    const qsizetype at = all.indexOf(text, from, cs);
    // The match must end inside the range: "abc" in "abcabc" from 1 with length 4 is found at 3
    // but ends at 6, past 5, and gives -1. Later matches would end further on still, so one search
    // is enough.
    return at >= 0 && at + text.size() <= end ? int(at) : -1;
}

int RichEdit::lineFromChar(int position) const
{
    // Lines are counted from 0 as displayed, wrapped ones included. A position outside the
    // document is taken to the last block.
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        block = document()->lastBlock();
    // Lays the document out as far as this block.
    document()->documentLayout()->blockBoundingRect(block);
    int line = 0;
    for (QTextBlock b = document()->begin(); b.isValid() && b != block; b = b.next())
        line += linesOf(b);
    const QTextLayout* layout = block.layout();
    if (layout && layout->lineCount() > 0) {
        // The layout counts positions from the start of its block. After a first paragraph of
        // three lines, a position on the second line of the next gives 3 + 1 = 4.
        const QTextLine at = layout->lineForTextPosition(position - block.position());
        line += at.isValid() ? at.lineNumber() : layout->lineCount() - 1;
    }
    return line;
}

int RichEdit::lineIndex(int line) const
{
    int remaining = line;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int lines = linesOf(b);
        if (remaining < lines) {
            const QTextLayout* layout = b.layout();
            return layout && layout->lineCount() > 0 ? b.position() + layout->lineAt(remaining).textStart()
                                                     : b.position();
        }
        remaining -= lines;
    }
    return -1;
}

bool RichEdit::canUndo() const
{
    return document()->isUndoAvailable();
}

void RichEdit::printDocument(const QString& title, QPrinter* printer) const
{
    printer->setDocName(title);
    document()->print(printer);
}

bool RichEdit::canInsertFromMimeData(const QMimeData* source) const
{
    for (const char* type : kRtfMimeTypes)
        if (source->hasFormat(QLatin1String(type)))
            return true;
    return source->hasHtml() || source->hasText();
}

// What is pasted goes through RTF on its way in, so it holds only what a saved
// file can: no pictures, tables as their cells' text.
void RichEdit::insertFromMimeData(const QMimeData* source)
{
    QTextDocument clean;
    // Text that names no font then measures against the same default as in the editor.
    clean.setDefaultFont(document()->defaultFont());
    bool rich = false;
    // The first type that reads as RTF wins; a refused one leaves clean untouched for the next
    // try.
    for (const char* type : kRtfMimeTypes)
        if (!rich && source->hasFormat(QLatin1String(type)))
            rich = readRtf(source->data(QLatin1String(type)), &clean);
    if (!rich && source->hasHtml()) {
        QTextDocument html;
        html.setDefaultFont(document()->defaultFont());
        html.setHtml(source->html());
        // HTML is written out as RTF and read back, which drops what RTF files here do not carry.
        rich = readRtf(writeRtf(&html), &clean);
    }
    QTextCursor cursor = textCursor();
    // Plain text is the last resort, reached when neither RTF nor HTML gave a document; with no
    // text either, the selection stays as it is.
    if (rich)
        cursor.insertFragment(QTextDocumentFragment(&clean));
    else if (source->hasText())
        cursor.insertText(source->text());
    else
        return;
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace platform
