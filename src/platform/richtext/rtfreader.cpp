// RTF reader: a single pass over the bytes into a list of paragraphs, which is
// only then put into the document, so a file that is not RTF changes nothing.
#include "platform/richtext.h"
#include "platform/richtext/codepage.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Real files nest a few dozen groups; deeper groups are read as if flat.
constexpr int kMaxGroupDepth = 512;
// Font sizes in half points: 1 to 1638 points, what the editor control takes.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// Indents in twips: 22 inches either way, the widest page a word processor lays out.
constexpr int kMaxIndentTwips = 31680;
// QTextDocument slows down with the square of the distinct font names it holds,
// so a font table beyond any real one's size is cut off there.
constexpr size_t kMaxFonts = 4096;
// A point is 20 twips, so this is twips per pixel; blockFormat divides by it because
// QTextBlockFormat measures indents in pixels.
constexpr double kTwipsPerPixel = 20.0 / kPixelsPerPoint;

// Where a group's bytes go: Text and NumberingText become runs, FontTable builds names, and
// ColorTable reacts to semicolons. Numbering and Skip discard text, but Numbering still obeys its
// own control words.
enum class Dest { Text, FontTable, ColorTable, NumberingText, Numbering, Skip };

// The defaults are what \plain returns to: 24 half points is 12 point type, font -1 matches no
// table entry unless \deff names one, and colour 0 leaves the text without a colour of its own.
struct CharState {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    bool operator==(const CharState&) const = default;
};

// Packs the four flags into one number, so bold with underline is 1 | 4 = 5. A field added to
// CharState but left out here costs collisions, not wrong matches, since operator== still decides.
struct CharStateHash {
    size_t operator()(const CharState& s) const
    {
        size_t h = std::hash<int>()(s.font);
        for (const int v : {s.halfPoints, s.color, int(s.bold) | int(s.italic) << 1 | int(s.underline) << 2
                                                      | int(s.strike) << 3})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// Signed, because a hanging indent is a negative first-line value beside a positive left one.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int firstTwips = 0;
    int leftTwips = 0;
    int rightTwips = 0;
};

// The state a brace saves and restores. openGroup copies the whole struct, so a field added here
// is inherited by nested groups and undone at their closing brace.
struct Group {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int unicodeSkip = 1;
};

// A run's text lies in the parser's one text buffer, so a long document is not
// a quarter of a million small strings.
struct Run {
    // Counted in UTF-16 units of text_, not in bytes of the file.
    qsizetype start = 0;
    qsizetype length = 0;
    CharState ch;
    bool numbering = false; // came from a \pntext group: the bullet as plain text
};

struct Paragraph {
    ParaState para;
    bool bullet = false;
    CharState mark; // the paragraph mark's format, which sizes an empty line
    std::vector<Run> runs;
};

struct Font {
    QString name;
    // 0 when the font's charset names no code page; codePage() then looks further.
    int codePage = 0;
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The -1 lets readControl tell a broken \' escape from a valid digit 0.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose content is not document text, even without \*.
bool isSkippedDestination(std::string_view w)
{
    static constexpr std::array<std::string_view, 26> kNames = {
        "info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "xe", "tc", "txe",
        "nonshppict", "shp", "shpinst", "revtbl", "filetbl", "listtable", "listoverridetable",
        "rxe", "template"};
    return std::find(kNames.begin(), kNames.end(), w) != kNames.end();
}

// Words that open content the document leaves out: what is dropped is reported.
void noteDropped(std::string_view w, RtfDropped& dropped)
{
    if (w == "pict" || w == "shppict" || w == "nonshppict")
        dropped.pictures = true;
    else if (w == "object" || w == "shp" || w == "shpgrp")
        dropped.objects = true;
    else if (w == "trowd" || w == "intbl" || w == "cell")
        dropped.tables = true;
}

bool isUnderlineOn(std::string_view w)
{
    static constexpr std::array<std::string_view, 17> kNames = {
        "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
        "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
        "ulwave"};
    return std::find(kNames.begin(), kNames.end(), w) != kNames.end();
}

// Returns 0 for any other word, which controlWord takes as "ignore it". A table cell ends in a
// tab, so the cells of a row stay apart on one line.
char16_t specialCharacter(std::string_view w)
{
    if (w == "tab" || w == "cell") return u'\t';
    if (w == "line") return QChar::LineSeparator;
    if (w == "emdash") return 0x2014;
    if (w == "endash") return 0x2013;
    if (w == "bullet") return 0x2022;
    if (w == "lquote") return 0x2018;
    if (w == "rquote") return 0x2019;
    if (w == "ldblquote") return 0x201C;
    if (w == "rdblquote") return 0x201D;
    if (w == "emspace") return 0x2003;
    if (w == "enspace") return 0x2002;
    if (w == "qmspace") return 0x2005;
    return 0;
}

class RtfParser {
public:
    explicit RtfParser(const QByteArray& in) : in_(in) {}

    // False when the bytes do not start as RTF.
    bool parse();
    // Call after parse() has returned true; it replaces whatever the document held.
    void fill(QTextDocument* doc) const;
    const RtfDropped& dropped() const { return dropped_; }

private:
    Group& top() { return groups_.back(); }
    void readControl();
    void controlWord(std::string_view word, bool hasParam, int param);
    void controlSymbol(char c);
    void textByte(char c);
    // The text bytes from the one just read up to the next special byte, at once.
    void textRun();
    void flushBytes();
    void appendText(const QString& text);
    void openGroup();
    void closeGroup();
    void endParagraph();
    void finishFontEntry();
    int codePage() const;
    QTextCharFormat charFormat(const CharState& ch) const;
    // The same state gives the same format: made once, a document has few.
    const QTextCharFormat& cachedCharFormat(const CharState& ch) const;

    // A reference, so the caller's bytes must outlive the parser.
    const QByteArray& in_;
    qsizetype pos_ = 0;
    bool done_ = false;

    std::vector<Group> groups_;
    // Open groups beyond kMaxGroupDepth, which have no entry in groups_; closeGroup counts them
    // down before it pops a real one.
    int overflowDepth_ = 0;
    int skipAfterUnicode_ = 0;
    bool ignorableNext_ = false;
    bool paraBullet_ = false; // paragraph numbering lives until \pard, across \par

    int ansiCodePage_ = 1252;
    int defaultFont_ = -1;
    // Raw bytes not yet decoded. They are collected so that a multi-byte character, whose bytes
    // may come as separate \' escapes, reaches the decoder whole.
    QByteArray pendingBytes_;
    rtf::CodePageDecoder decoder_;

    std::map<int, Font> fonts_;
    // -1 while no font entry is open, which makes finishFontEntry store nothing.
    int fontNumber_ = -1;
    int fontCharset_ = 0;
    QString fontName_;

    // By \cf number; an empty optional is an entry without components, the automatic colour.
    std::vector<std::optional<QColor>> colors_;
    bool colorTableSeen_ = false;
    int red_ = -1, green_ = -1, blue_ = -1;

    std::vector<Paragraph> paragraphs_;
    Paragraph current_;
    QString text_; // every run's text, one after the other
    RtfDropped dropped_;
    // Filled during the const fill(). Entries stay right because fonts_ and colors_ no longer
    // change once parsing is over.
    mutable std::unordered_map<CharState, QTextCharFormat, CharStateHash> formats_;
};

// Returns true for a file cut off in the middle too; only a wrong start is a failure.
bool RtfParser::parse()
{
    while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\t' || in_[pos_] == '\r'
                                 || in_[pos_] == '\n'))
        ++pos_;
    // The signature is five characters long, so the sixth must not be a letter: "{\rtf1" passes,
    // while "{\rtfx" is some other control word.
    if (!in_.mid(pos_).startsWith("{\\rtf") || (pos_ + 5 < in_.size() && isLetter(in_[pos_ + 5])))
        return false;

    while (pos_ < in_.size() && !done_) {
        const char c = in_[pos_++];
        switch (c) {
        case '{':
            flushBytes();
            openGroup();
            break;
        case '}':
            flushBytes();
            closeGroup();
            break;
        case '\\':
            readControl();
            break;
        // A raw line end is no text and does not flush, so a character's bytes may continue on the
        // next line.
        case '\r':
        case '\n':
            break;
        default:
            // The fallback check comes first and drops a single byte; textRun would swallow the
            // whole stretch, real text included.
            if (skipAfterUnicode_ > 0)
                --skipAfterUnicode_;
            else if (!groups_.empty() && (top().dest == Dest::Text || top().dest == Dest::NumberingText))
                textRun();
            else
                textByte(c);
        }
    }
    if (!done_) {
        // Cut off inside a group: keep what was read.
        flushBytes();
        endParagraph();
    }
    return true;
}

void RtfParser::readControl()
{
    if (pos_ >= in_.size())
        return;
    const char c = in_[pos_];
    if (isLetter(c)) {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const std::string_view word(in_.constData() + start, static_cast<size_t>(pos_ - start));
        bool hasParam = false;
        bool negative = false;
        long long value = 0;
        // A minus belongs to the word only when a digit follows; otherwise it stays in the input
        // and is read as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParam = true;
            // Stops growing past 2^40 so that a long digit string cannot overflow. The remaining
            // digits are still consumed, and the clamp below brings the value into int range.
            if (value < (1LL << 40))
                value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        // One space ends the control word and is part of it; a second space is text.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        value = std::clamp(negative ? -value : value, -2147483648LL, 2147483647LL);
        const int param = static_cast<int>(value);
        if (word == "bin") {
            // Binary data: skipped whole, it may hold braces and backslashes.
            flushBytes();
            // Limited to what is left of the input, so a length larger than the file ends the
            // parse instead of running past the buffer.
            if (param > 0)
                pos_ += std::min<qsizetype>(param, in_.size() - pos_);
            return;
        }
        // A whole control word counts as one fallback character and has no effect.
        if (skipAfterUnicode_ > 0) {
            --skipAfterUnicode_;
            return;
        }
        controlWord(word, hasParam, param);
        return;
    }
    ++pos_;
    if (c == '\'') {
        const int hi = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
        const int lo = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
        // When the first character is no hex digit, pos_ stays on it and it is read as ordinary
        // input.
        if (hi < 0 || lo < 0) {
            if (hi >= 0)
                ++pos_; // half a byte: dropped
            return;
        }
        pos_ += 2;
        if (skipAfterUnicode_ > 0)
            --skipAfterUnicode_;
        else
            textByte(static_cast<char>(hi * 16 + lo));
        return;
    }
    if (skipAfterUnicode_ > 0) {
        --skipAfterUnicode_;
        return;
    }
    controlSymbol(c);
}

void RtfParser::controlSymbol(char c)
{
    switch (c) {
    // Escaped characters join the pending bytes like plain ones, so they do not break up a run.
    case '\\':
    case '{':
    case '}':
        textByte(c);
        return;
    case '*':
        // Only a flag: the next control word decides what becomes of the group, and a brace before
        // it cancels the flag.
        ignorableNext_ = true;
        return;
    default:
        break;
    }
    // The characters below are already Unicode and go straight to text_, so the bytes read before
    // them must be decoded first to keep the order.
    flushBytes();
    switch (c) {
    case '~': appendText(QString(QChar(0x00A0))); break;
    case '-': appendText(QString(QChar(0x00AD))); break;
    case '_': appendText(QString(QChar(0x2011))); break;
    case '\t': appendText(QStringLiteral("\t")); break;
    // A backslash before a line end means the same as \par.
    case '\r':
    case '\n':
        if (!groups_.empty() && top().dest == Dest::Text)
            endParagraph();
        break;
    default: break;
    }
}

void RtfParser::controlWord(std::string_view w, bool hasParam, int param)
{
    // Must come before any change of state: the waiting bytes belong to the font, attributes and
    // destination in force when they were read.
    flushBytes();
    if (groups_.empty())
        return;
    Group& g = top();
    // Comes before the \* test so that {\*\shppict ...} is reported although its group is skipped.
    // Inside a skipped group nothing more is noted.
    if (g.dest == Dest::Text)
        noteDropped(w, dropped_);
    if (ignorableNext_) {
        ignorableNext_ = false;
        // Of the \* destinations only \pn is understood; any other skips its group. A group
        // already inside Skip stays there, so skipped content cannot switch bullets on.
        g.dest = w == "pn" && g.dest != Dest::Skip ? Dest::Numbering : Dest::Skip;
        return;
    }
    // A toggle without a number is on: \b and \b1 set bold, \b0 clears it.
    const bool on = !hasParam || param != 0;
    switch (g.dest) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        // A new \f also ends an entry that had no semicolon. After a semicolon fontNumber_ is
        // already -1, so this call stores nothing.
        if (w == "f") {
            finishFontEntry();
            fontNumber_ = param;
            fontCharset_ = 0;
        } else if (w == "fcharset") {
            fontCharset_ = param;
        }
        return;
    case Dest::ColorTable:
        if (w == "red") red_ = std::clamp(param, 0, 255);
        else if (w == "green") green_ = std::clamp(param, 0, 255);
        else if (w == "blue") blue_ = std::clamp(param, 0, 255);
        return;
    case Dest::Numbering:
        if (w == "pnlvlblt")
            paraBullet_ = true;
        else if (w == "pnlvlbody" || w == "pnlvlcont")
            paraBullet_ = false;
        else if (w == "pntxtb" || w == "pntxta")
            g.dest = Dest::Skip;
        return;
    case Dest::Text:
    case Dest::NumberingText:
        break;
    }

    CharState& ch = g.ch;
    ParaState& para = g.para;
    if (w == "fonttbl") {
        g.dest = Dest::FontTable;
        fontNumber_ = -1;
        fontName_.clear();
    } else if (w == "colortbl") {
        // Only the first colour table counts.
        g.dest = colorTableSeen_ ? Dest::Skip : Dest::ColorTable;
        colorTableSeen_ = true;
    } else if (w == "pntext" || w == "listtext") {
        g.dest = Dest::NumberingText;
    } else if (w == "pn") {
        g.dest = Dest::Numbering;
    } else if (isSkippedDestination(w)) {
        g.dest = Dest::Skip;
    } else if (w == "ansicpg") {
        ansiCodePage_ = param;
    } else if (w == "deff") {
        // Text before the first \f takes this font too, unless the group has chosen one already.
        defaultFont_ = param;
        if (ch.font < 0)
            ch.font = param;
    } else if (w == "uc") {
        g.unicodeSkip = std::clamp(param, 0, 16);
    } else if (w == "u") {
        if (const auto unit = static_cast<char16_t>(param))
            appendText(QString(QChar(unit)));
        skipAfterUnicode_ = g.unicodeSkip;
    } else if (w == "plain") {
        ch = CharState{};
        ch.font = defaultFont_;
    } else if (w == "f") {
        ch.font = param;
    } else if (w == "fs") {
        // \fs without a number leaves the size alone instead of clamping 0 up to one point.
        if (hasParam)
            ch.halfPoints = std::clamp(param, kMinHalfPoints, kMaxHalfPoints);
    } else if (w == "b") {
        ch.bold = on;
    } else if (w == "i") {
        ch.italic = on;
    } else if (isUnderlineOn(w)) {
        ch.underline = on;
    } else if (w == "ulnone") {
        ch.underline = false;
    } else if (w == "strike" || w == "striked") {
        ch.strike = on;
    } else if (w == "cf") {
        ch.color = param;
    } else if (w == "pard") {
        // Clears the numbering along with the layout, so a bulleted paragraph has to repeat its
        // \pn group after \pard.
        para = ParaState{};
        paraBullet_ = false;
    } else if (w == "ql") {
        para.align = Qt::AlignLeft;
    } else if (w == "qr") {
        para.align = Qt::AlignRight;
    } else if (w == "qc") {
        para.align = Qt::AlignHCenter;
    } else if (w == "qj") {
        para.align = Qt::AlignJustify;
    } else if (w == "fi") {
        para.firstTwips = std::clamp(param, -kMaxIndentTwips, kMaxIndentTwips);
    } else if (w == "li") {
        para.leftTwips = std::clamp(param, -kMaxIndentTwips, kMaxIndentTwips);
    } else if (w == "ri") {
        para.rightTwips = std::clamp(param, -kMaxIndentTwips, kMaxIndentTwips);
    } else if (w == "par" || w == "sect" || w == "page" || w == "row") {
        // Inside \pntext or \listtext a paragraph end is ignored; it would split the paragraph the
        // number stands in.
        if (g.dest == Dest::Text)
            endParagraph();
    } else if (const char16_t special = specialCharacter(w)) {
        appendText(QString(QChar(special)));
    }
}

void RtfParser::textRun()
{
    // parse() has already taken the first byte, so the run starts one back.
    const qsizetype start = pos_ - 1;
    if (in_[start] == '\0')
        return; // NUL bytes are not text
    while (pos_ < in_.size()) {
        const char c = in_[pos_];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0')
            break;
        ++pos_;
    }
    pendingBytes_.append(in_.constData() + start, pos_ - start);
}

// Takes single bytes: those from escapes in any destination, and plain ones outside text.
void RtfParser::textByte(char c)
{
    if (groups_.empty())
        return;
    switch (top().dest) {
    case Dest::Text:
    case Dest::NumberingText:
        if (c != '\0')
            pendingBytes_.append(c);
        return;
    case Dest::FontTable:
        if (c == ';') {
            // The name's last bytes must be decoded into fontName_ before the entry is stored.
            flushBytes();
            finishFontEntry();
        } else if (c != '\0') {
            pendingBytes_.append(c);
        }
        return;
    case Dest::ColorTable:
        if (c == ';') {
            // With no component given the entry is automatic, otherwise missing ones count as 0.
            // So ";\red255;" yields an automatic entry 0 and pure red as entry 1.
            if (red_ < 0 && green_ < 0 && blue_ < 0)
                colors_.emplace_back(std::nullopt);
            else
                colors_.emplace_back(QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
            red_ = green_ = blue_ = -1;
        }
        return;
    case Dest::Numbering:
    case Dest::Skip:
        return;
    }
}

// Tries the font's own code page, then the charset's, then the one from \ansicpg. Needs an open
// group, which holds because bytes are pending only inside one.
int RtfParser::codePage() const
{
    int charset = 0;
    if (groups_.back().dest == Dest::FontTable) {
        charset = fontCharset_;
    } else {
        const auto it = fonts_.find(groups_.back().ch.font);
        if (it != fonts_.end() && it->second.codePage)
            return it->second.codePage;
    }
    const int fromCharset = rtf::codePageForCharset(charset);
    return fromCharset ? fromCharset : ansiCodePage_;
}

// Decodes with the code page of the group on top, so it has to run before that group changes or
// closes.
void RtfParser::flushBytes()
{
    if (pendingBytes_.isEmpty())
        return;
    const QString text = decoder_.decode(codePage(), pendingBytes_);
    pendingBytes_.clear();
    appendText(text);
}

void RtfParser::appendText(const QString& text)
{
    if (groups_.empty())
        return;
    const Group& g = top();
    if (g.dest == Dest::FontTable) {
        fontName_ += text;
        return;
    }
    if (g.dest != Dest::Text && g.dest != Dest::NumberingText)
        return;
    const bool numbering = g.dest == Dest::NumberingText;
    auto& runs = current_.runs;
    // The last run grows only when state and kind match and it ends where text_ ends: a run at 10
    // of length 5 meets a size of 15 and takes 3 more units as length 8.
    if (!runs.empty() && runs.back().ch == g.ch && runs.back().numbering == numbering
        && runs.back().start + runs.back().length == text_.size())
        runs.back().length += text.size();
    else
        runs.push_back(Run{text_.size(), text.size(), g.ch, numbering});
    text_ += text;
}

void RtfParser::openGroup()
{
    ignorableNext_ = false;
    skipAfterUnicode_ = 0;
    // No state is pushed here, so changes made in such a group act on the deepest real one and
    // outlast the closing brace.
    if (static_cast<int>(groups_.size()) >= kMaxGroupDepth) {
        ++overflowDepth_;
        return;
    }
    // The copy includes dest, which keeps everything nested in a skipped group skipped.
    groups_.push_back(groups_.empty() ? Group{} : top());
}

void RtfParser::closeGroup()
{
    ignorableNext_ = false;
    skipAfterUnicode_ = 0;
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    if (groups_.empty())
        return;
    // Entries in braces of their own inherit the FontTable destination, so this also saves a name
    // that lacks its semicolon.
    if (top().dest == Dest::FontTable)
        finishFontEntry();
    if (groups_.size() == 1) {
        // The document's own group: what follows it is not part of it.
        endParagraph();
        done_ = true;
        return;
    }
    groups_.pop_back();
}

// Safe to call repeatedly, since it leaves no entry open. When a font number appears twice,
// try_emplace keeps the first.
void RtfParser::finishFontEntry()
{
    if (fontNumber_ >= 0 && fonts_.size() < kMaxFonts)
        fonts_.try_emplace(fontNumber_, Font{fontName_.trimmed(), rtf::codePageForCharset(fontCharset_)});
    fontNumber_ = -1;
    fontName_.clear();
}

// The layout is taken as it stands at the paragraph's end, so a \qc anywhere before \par centres
// the whole paragraph.
void RtfParser::endParagraph()
{
    current_.para = groups_.empty() ? ParaState{} : top().para;
    current_.mark = groups_.empty() ? CharState{} : top().ch;
    current_.bullet = paraBullet_;
    // The list draws its own bullet, so the plain-text one goes. Without a bullet list the runs
    // stay, and a number such as "1." survives as text.
    if (current_.bullet)
        std::erase_if(current_.runs, [](const Run& r) { return r.numbering; });
    paragraphs_.push_back(std::move(current_));
    current_ = Paragraph{};
}

QTextCharFormat RtfParser::charFormat(const CharState& ch) const
{
    QTextCharFormat f;
    const auto font = fonts_.find(ch.font);
    if (font != fonts_.end() && !font->second.name.isEmpty())
        f.setFontFamilies(QStringList{font->second.name});
    f.setFontPointSize(ch.halfPoints / 2.0);
    f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(ch.italic);
    f.setFontUnderline(ch.underline);
    f.setFontStrikeOut(ch.strike);
    // Colour 0, a number outside the table and an automatic entry set no foreground, so the text
    // follows the editor's colour.
    if (ch.color > 0 && ch.color < static_cast<int>(colors_.size()) && colors_[ch.color])
        f.setForeground(*colors_[ch.color]);
    return f;
}

// The reference stays valid while more formats are added, because std::unordered_map does not move
// its elements.
const QTextCharFormat& RtfParser::cachedCharFormat(const CharState& ch) const
{
    auto it = formats_.find(ch);
    if (it == formats_.end())
        it = formats_.emplace(ch, charFormat(ch)).first;
    return it->second;
}

QTextBlockFormat blockFormat(const ParaState& para)
{
    QTextBlockFormat f;
    f.setAlignment(para.align);
    f.setTextIndent(para.firstTwips / kTwipsPerPixel);
    f.setLeftMargin(para.leftTwips / kTwipsPerPixel);
    f.setRightMargin(para.rightTwips / kTwipsPerPixel);
    return f;
}

void RtfParser::fill(QTextDocument* doc) const
{
    // A file ends its last paragraph with \par; the empty one after it is not a line.
    size_t count = paragraphs_.size();
    // The check for more than one keeps the single paragraph of an empty file, whose formats still
    // apply.
    if (count > 1 && paragraphs_.back().runs.empty())
        --count;

    // Loading is no step to undo: switching undo off also empties the undo history. The caller's
    // setting is put back at the end.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    QTextList* list = nullptr;
    QTextListFormat listFormat;
    listFormat.setStyle(QTextListFormat::ListDisc);
    // The left margin already comes from \li; an indent on the list would be added to it.
    listFormat.setIndent(0);
    for (size_t i = 0; i < count; ++i) {
        const Paragraph& p = paragraphs_[i];
        // A cleared document still has one block. The first paragraph reformats it, since
        // inserting would leave an empty line on top.
        if (i == 0) {
            cursor.setBlockFormat(blockFormat(p.para));
            cursor.setBlockCharFormat(cachedCharFormat(p.mark));
        } else {
            cursor.insertBlock(blockFormat(p.para), cachedCharFormat(p.mark));
        }
        // Neighbouring bulleted paragraphs share one list, and a paragraph without a bullet ends
        // it.
        if (!p.bullet)
            list = nullptr;
        else if (list)
            list->add(cursor.block());
        else
            list = cursor.createList(listFormat);
        for (const Run& run : p.runs)
            cursor.insertText(QString::fromRawData(text_.constData() + run.start, run.length),
                              cachedCharFormat(run.ch));
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(undo);
}

} // namespace

// On false both the document and *dropped are left as they were; dropped may be null.
bool readRtf(const QByteArray& rtf, QTextDocument* doc, RtfDropped* dropped)
{
    RtfParser parser(rtf);
    if (!parser.parse())
        return false;
    parser.fill(doc);
    if (dropped)
        *dropped = parser.dropped();
    return true;
}

} // namespace platform
