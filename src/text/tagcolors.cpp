#include "text/tagcolors.h"

#include <algorithm>

namespace tagcolors {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return 0;
}

// The text being coloured and the colour each of its characters has so far;
// later colourings win, as they did on the editor.
class Painter {
public:
    explicit Painter(QStringView text) : text_(text), colors_(size_t(text.size()), kBlack) {}

    int size() const { return int(text_.size()); }
    QChar at(int i) const { return i >= 0 && i < size() ? text_[i] : QChar(); }
    QStringView slice(int start, int count) const { return text_.mid(start, count); }

    // First c in the count characters from `from`, clamped to the text; -1
    // when there is none.
    int find(QChar c, int from, int count) const
    {
        const int begin = std::max(from, 0);
        const int end = int(std::min<qsizetype>(qsizetype(from) + std::max(count, 0), size()));
        for (int i = begin; i < end; ++i)
            if (text_[i] == c)
                return i;
        return -1;
    }

    void paint(int start, int length, platform::TColor color)
    {
        const int begin = std::clamp(start, 0, size());
        const int end = std::clamp(start + std::max(length, 0), begin, size());
        std::fill(colors_.begin() + begin, colors_.begin() + end, color);
    }

    std::vector<ColorSpan> spans() const
    {
        std::vector<ColorSpan> out;
        for (int i = 0; i < size(); ++i) {
            if (out.empty() || out.back().color != colors_[size_t(i)])
                out.push_back({i, 0, colors_[size_t(i)]});
            ++out.back().length;
        }
        return out;
    }

private:
    QStringView text_;
    std::vector<platform::TColor> colors_;
};

// Text between double quotes is a value, not markup.
void colorQuoted(Painter& text, int b, int n)
{
    int s = b;
    for (int round = 0; round < 10; ++round) {
        const int q1 = text.find(u'"', s, n);
        const int q2 = q1 < 0 ? -1 : text.find(u'"', q1 + 1, n);
        if (q2 < 0)
            return; // every further round would find the same
        text.paint(q1 + 1, q2 - q1 - 1, kBlack);
        s = q2 + 1;
    }
}

// An unquoted value runs from the "=" to the next space.
void colorUnquotedValues(Painter& text, int b, int n)
{
    int s = b;
    for (int round = 0; round < 10; ++round) {
        const int e = text.find(u'=', s, n);
        const int sp = e < 0 ? -1 : text.find(u' ', e + 1, n);
        if (sp < 0)
            return;
        if (text.at(e + 1) != u'"')
            text.paint(e + 1, sp - e - 1, kBlack);
        s = sp + 1;
    }
}

// A quoted "#RRGGBB" shows the colour it names. The "#" must be the first one
// after the round's start, so it is looked for while the quote is.
void colorCodes(Painter& text, int b, int n)
{
    int s = b;
    for (int round = 0; round <= n; ++round) {
        const int end = std::min(s + n, text.size());
        int q = -1;
        bool hashBefore = false;
        for (int i = s; i < end && q < 0; ++i) {
            if (text.at(i) == u'"')
                q = i;
            else if (text.at(i) == u'#')
                hashBefore = true;
        }
        if (q < 0)
            return;
        if (!hashBefore && q + 1 < end && text.at(q + 1) == u'#' && q + 8 <= text.size()) {
            text.paint(q + 2, 6, colorCode(text.slice(q + 2, 6)));
        }
        s = q + 1;
    }
}

} // namespace

int hexpair(QStringView pair)
{
    const QChar first = pair.size() > 0 ? pair[0] : QChar();
    const QChar second = pair.size() > 1 ? pair[1] : QChar();
    return 16 * hexDigit(first) + hexDigit(second);
}

platform::TColor colorCode(QStringView code)
{
    const auto pair = [code](int at) { return at < code.size() ? code.mid(at) : QStringView(); };
    return platform::makeTColor(hexpair(pair(0)), hexpair(pair(2)), hexpair(pair(4)));
}

TagColoring colorizeTags(QStringView view)
{
    Painter text(view);
    const int length = text.size();
    TagColoring result;
    int opened = 0;
    int closed = 0;
    int lastLt = -2; // "none" differs from every position and from -1
    int lastGt = -2;
    int p = 0;
    for (int pass = 0; pass <= length; ++pass) {
        const int lt = text.find(u'<', p, length - p);
        if (lt != lastLt)
            ++opened;
        if (lt < 0)
            break;
        const platform::TColor body = text.at(lt + 1) == u'!' ? kBlue : kGreen;
        const int gt = text.find(u'>', lt, length - p);
        if (gt < 0) {
            result.missingBracket = ColorSpan{lt, length - lt, kPurple};
            break;
        }
        if (gt != lastGt)
            ++closed;
        if (opened != closed) {
            // This "<" shares the previous one's ">": that one is not closed.
            result.missingBracket = ColorSpan{lastLt, lt - p, kPurple};
            break;
        }
        text.paint(lt, 1, kMaroon);
        const int b = lt + 1;
        const int n = gt - b;
        if (n > 0) {
            text.paint(b, n, body);
            colorQuoted(text, b, n);
            colorUnquotedValues(text, b, n);
        }
        text.paint(gt, 1, kMaroon);
        colorCodes(text, b, n);
        lastLt = lt;
        lastGt = gt;
        p = lt + 1;
    }
    if (result.missingBracket)
        text.paint(result.missingBracket->start, result.missingBracket->length, kPurple);
    result.spans = text.spans();
    return result;
}

} // namespace tagcolors
