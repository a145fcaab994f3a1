// RTF writer: a font table and a colour table built from the document, then one
// \pard paragraph per block with each run in a group of its own.
#include "platform/richtext.h"
#include "platform/richtext/codepage.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// The reader's factor used the other way round: writeTwips multiplies pixels by it.
constexpr double kTwipsPerPixel = 20.0 / kPixelsPerPoint;
const QString kBulletFont = QStringLiteral("Symbol");

// A run's attributes as they show, the document's default font filling what
// the run's format leaves unset.
struct RunAttributes {
    QString family;
    // Stays at 12 only when neither the format nor the default font gives a size.
    double points = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<QColor> color;
};

// RTF knows bold only as on or off, so weights from DemiBold up count as bold and Medium does not.
// A foreground without a brush counts as no colour, and the run then gets no \cf.
RunAttributes attributesOf(const QTextCharFormat& f, const QFont& defaultFont)
{
    RunAttributes a;
    const QStringList families = f.fontFamilies().toStringList();
    a.family = families.isEmpty() || families.front().isEmpty() ? defaultFont.family()
                                                                : families.front();
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        a.points = f.fontPointSize();
    else if (defaultFont.pointSizeF() > 0)
        a.points = defaultFont.pointSizeF();
    else if (defaultFont.pixelSize() > 0)
        a.points = defaultFont.pixelSize() / kPixelsPerPoint;
    a.bold = (f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : defaultFont.weight())
             >= QFont::DemiBold;
    a.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : defaultFont.italic();
    a.underline = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                      ? f.fontUnderline()
                      : defaultFont.underline();
    a.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : defaultFont.strikeOut();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        a.color = f.foreground().color();
    return a;
}

// The tables stand before the text in the file, so the document is walked twice: collectTables
// numbers each font and colour, then writeBlock refers to those numbers.
class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument* doc) : doc_(doc) {}
    QByteArray write();

private:
    void collectTables();
    int fontIndex(const QString& family);
    int colorIndex(const QColor& color);
    void writeHeader();
    void writeBlock(const QTextBlock& block);
    // A document uses few formats: each one's attributes are worked out once.
    const RunAttributes& attributes(int formatIndex);
    void writeAttributes(int formatIndex);
    void writeText(const QString& text);
    void writeTwips(const char* word, double pixels);

    const QTextDocument* doc_;
    // Initialised from doc_, which therefore has to be declared first.
    const QList<QTextFormat> formats_ = doc_->allFormats();
    QByteArray out_;
    QStringList fonts_;
    QHash<QString, int> fontIndexes_;
    QList<QColor> colors_; // index 0 of the table is the automatic colour
    QHash<QRgb, int> colorIndexes_;
    QHash<int, RunAttributes> attributes_;    // by format index
    QHash<int, QByteArray> attributeWords_;   // by format index
};

// Adds an unknown family at the end. After writeHeader that would give a number the font table
// lacks, so collectTables must already have met each one.
int RtfWriter::fontIndex(const QString& family)
{
    if (const auto it = fontIndexes_.constFind(family); it != fontIndexes_.constEnd())
        return *it;
    fonts_.append(family);
    return fontIndexes_[family] = static_cast<int>(fonts_.size() - 1);
}

int RtfWriter::colorIndex(const QColor& color)
{
    const QColor rgb = color.toRgb();
    if (const auto it = colorIndexes_.constFind(rgb.rgb()); it != colorIndexes_.constEnd())
        return *it;
    colors_.append(rgb);
    // The size after appending makes the numbers start at 1, leaving 0 to the automatic entry. The
    // key is the RGB value without transparency, which RTF colours do not have.
    return colorIndexes_[rgb.rgb()] = static_cast<int>(colors_.size());
}

// Use the reference only until the next call with a new format, as a growing QHash may move its
// entries.
const RunAttributes& RtfWriter::attributes(int formatIndex)
{
    auto it = attributes_.find(formatIndex);
    if (it == attributes_.end())
        it = attributes_.insert(formatIndex, attributesOf(formats_.at(formatIndex).toCharFormat(), doc_->defaultFont()));
    return *it;
}

void RtfWriter::collectTables()
{
    // Comes first so that the default font gets number 0, the one \deff0 in the header names.
    fontIndex(doc_->defaultFont().family());
    bool anyBullet = false;
    const auto collect = [this](int formatIndex) {
        if (attributes_.contains(formatIndex))
            return;
        const RunAttributes& a = attributes(formatIndex);
        fontIndex(a.family);
        if (a.color)
            colorIndex(*a.color);
    };
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        anyBullet = anyBullet || block.textList();
        // A block's own format is that of its paragraph mark, which writeBlock writes even when
        // the block is empty.
        collect(block.charFormatIndex());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            collect(it.fragment().charFormatIndex());
    }
    if (anyBullet)
        fontIndex(kBulletFont);
}

void RtfWriter::writeHeader()
{
    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
        out_ += "{\\f" + QByteArray::number(i);
        out_ += fonts_[i] == kBulletFont ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ";
        QString name = fonts_[i];
        // A semicolon ends the entry in the table, so one inside the name would cut it short.
        name.remove(u';');
        writeText(name);
        out_ += ";}";
    }
    // The lone semicolon is entry 0, the automatic colour.
    out_ += "}\n{\\colortbl ;";
    for (const QColor& c : colors_)
        out_ += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
                + "\\blue" + QByteArray::number(c.blue()) + ';';
    out_ += "}\n";
}

void RtfWriter::writeTwips(const char* word, double pixels)
{
    const long long twips = std::llround(pixels * kTwipsPerPixel);
    // Zero needs no word, because the \pard before it has reset the indents.
    if (twips != 0)
        out_ += QByteArray(word) + QByteArray::number(twips);
}

// \plain clears what came before, so only attributes that are on need a word. Sizes are in half
// points: 10.5 points becomes \fs21.
void RtfWriter::writeAttributes(int formatIndex)
{
    auto it = attributeWords_.find(formatIndex);
    if (it == attributeWords_.end()) {
        const RunAttributes& a = attributes(formatIndex);
        QByteArray words = "\\plain\\f" + QByteArray::number(fontIndex(a.family));
        words += "\\fs" + QByteArray::number(std::llround(a.points * 2));
        if (a.bold) words += "\\b";
        if (a.italic) words += "\\i";
        if (a.underline) words += "\\ul";
        if (a.strike) words += "\\strike";
        if (a.color)
            words += "\\cf" + QByteArray::number(colorIndex(*a.color));
        // The space ends the last control word; without it, text starting with a letter or digit
        // would be read as part of it.
        words += ' ';
        it = attributeWords_.insert(formatIndex, words);
    }
    out_ += *it;
}

void RtfWriter::writeText(const QString& text)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'\\': out_ += "\\\\"; continue;
        case u'{': out_ += "\\{"; continue;
        case u'}': out_ += "\\}"; continue;
        case u'\t': out_ += "\\tab "; continue;
        case QChar::LineSeparator: out_ += "\\line "; continue;
        case 0x00A0: out_ += "\\~"; continue;
        case 0x00AD: out_ += "\\-"; continue;
        case 0x2011: out_ += "\\_"; continue;
        case QChar::ObjectReplacementCharacter: continue; // an embedded object, not text
        default: break;
        }
        // Other control characters have no place in the text and are dropped.
        if (c < 0x20)
            continue;
        if (c < 0x80) {
            out_ += static_cast<char>(c);
            continue;
        }
        const int b = rtf::windows1252Byte(c);
        if (b >= 0) {
            // An é is byte 0xE9 and becomes \'e9.
            out_ += "\\'" + QByteArray::number(b, 16);
        } else {
            out_ += "\\u" + QByteArray::number(static_cast<int16_t>(c)) + '?';
        }
    }
}

void RtfWriter::writeBlock(const QTextBlock& block)
{
    const QTextBlockFormat bf = block.blockFormat();
    out_ += "\\pard";
    const QTextList* list = block.textList();
    if (list) {
        const QByteArray symbol = QByteArray::number(fontIndex(kBulletFont));
        // The bullet is written twice: \pntext as plain text for programs that do not know \pn,
        // and the \pn group for those that do. The reader here drops the first when it sees the
        // second.
        out_ += "{\\pntext\\f" + symbol + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + symbol
                + "\\pnindent0{\\pntxtb\\'b7}}";
    }
    const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
    // Left needs no word, being what \pard resets to.
    if (align & Qt::AlignHCenter)
        out_ += "\\qc";
    else if (align & Qt::AlignJustify)
        out_ += "\\qj";
    else if (align & Qt::AlignRight)
        out_ += "\\qr";
    // The document's indent steps (the block's own and its list's) become part of
    // the left indent, so the text starts where it showed.
    const int steps = bf.indent() + (list ? list->format().indent() : 0);
    writeTwips("\\fi", bf.textIndent());
    writeTwips("\\li", bf.leftMargin() + steps * doc_->indentWidth());
    writeTwips("\\ri", bf.rightMargin());
    // Written outside any run's braces, so it is still in force at \par, where the reader takes
    // the mark's format.
    writeAttributes(block.charFormatIndex());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // The braces end the run's attributes with the run and keep them off the paragraph mark.
        out_ += '{';
        writeAttributes(fragment.charFormatIndex());
        writeText(fragment.text());
        out_ += '}';
    }
    out_ += "\\par\n";
}

// For one call per writer, since out_ is appended to and not cleared.
QByteArray RtfWriter::write()
{
    // Room for the text and its runs' control words, so the output grows once.
    out_.reserve(qsizetype(doc_->characterCount()) * 2 + 4096);
    collectTables();
    writeHeader();
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next())
        writeBlock(block);
    out_ += "}\n";
    return out_;
}

} // namespace

QByteArray writeRtf(const QTextDocument* doc)
{
    return RtfWriter(doc).write();
}

} // namespace platform
