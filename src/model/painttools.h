// The paint-tool state: the chosen tool, the pen, the colours, the fill and
// the options the tools read on every stroke. The Tools window, the colour bar
// and the panes show it and set it; each view follows the change signals, so
// a colour picked anywhere shows everywhere at once.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>

#include "platform/raster/tcolor.h"

class PaintTools : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxPenWidth = 90;

    explicit PaintTools(QObject* parent = nullptr);

    // The tool code of the chosen tool; 0 is no tool.
    int tool() const { return tool_; }
    void setTool(int code) { tool_ = code; }

    // Colours are kept as given: a system colour stays named and is resolved
    // where it is drawn, so that the colour replacer can tell it apart.
    platform::TColor foreColour() const { return fore_; } // pen, left mouse button
    platform::TColor backColour() const { return back_; } // brush, right mouse button
    void setForeColour(platform::TColor colour);
    void setBackColour(platform::TColor colour);
    void setColours(platform::TColor fore, platform::TColor back);

    // The pen width, also the width a stroke is drawn with while the mouse
    // moves; a width above 90 is taken as 90 and one below 0 as 0.
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width);

    // Fills use either a hatch style (0 solid, 1 clear, 2..7 hatches) or the
    // pattern bitmap, never both.
    int brushStyle() const { return brushStyle_; }
    bool fillsWithPattern() const { return patternFill_; }
    const QImage& fillPattern() const { return pattern_; }
    void setBrushStyle(int style); // fills take this hatch style from now on
    void setFillPattern(const QImage& pattern); // kept for pattern fills, not chosen yet
    void choosePatternFill();

    // The colours of the gradient tools and the fancy spray, one per column.
    const QList<platform::TColor>& gradientColours() const { return gradient_; }
    void setGradientColours(const QList<platform::TColor>& colours);

    bool fancySpray() const { return fancySpray_; } // the spray takes the gradient's colours
    void setFancySpray(bool on) { fancySpray_ = on; }
    // The colour under the mouse on a colour ribbon, taken when it is clicked.
    platform::TColor hoverColour() const { return hover_; }
    void setHoverColour(platform::TColor colour) { hover_ = colour; }
    // A floating clip lies on the page: the mouse drags it instead of drawing.
    bool clipFloating() const { return clipFloating_; }
    void setClipFloating(bool floating) { clipFloating_ = floating; }

signals:
    // The fore or back colour or the brush style: what a colour box shows.
    void coloursChanged();
    void penWidthChanged(int width);
    // Refilled, changed or not: the strips draw it again.
    void gradientChanged();

private:
    int tool_ = 0;
    platform::TColor fore_ = platform::colors::black;
    platform::TColor back_ = platform::colors::white;
    int penWidth_ = 1;
    int brushStyle_ = 0;
    bool patternFill_ = false;
    QImage pattern_;
    QList<platform::TColor> gradient_;
    bool fancySpray_ = false;
    platform::TColor hover_ = platform::colors::white;
    bool clipFloating_ = false;
};
