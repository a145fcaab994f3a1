/*
 * Applies one script line to a ScriptFrame. readScriptLine tests the line against the kKeys table,
 * runs the effect of each key it finds on the text after the first colon, and then calls the draw
 * hook with the key's request. The frame holds its numbers as text; steps read that text, add to
 * it and write it back, so values build up from line to line and the lines must be read in script
 * order. File checks and drawing come in as callbacks.
 */
#include "animation/scriptframe.h"

#include <algorithm>
#include <climits>

namespace {

using Effect = void (*)(ScriptFrame&, const QString& value, const FileExists& exists);

// A missing or unreadable step counts as 0: the movement is still selected but adds nothing.
int stepOf(const QString& value) { return scriptNumber(value).value_or(0); }

int numberOr(const QString& text, int fallback) { return scriptNumber(text).value_or(fallback); }

// Moves the position by a step in each direction (-1, 0 or 1).
void move(ScriptFrame& f, Movement m, int dx, int dy, const QString& value)
{
    f.useMovement = true;
    f.movement = m;
    const long long step = stepOf(value);
    // A direction of 0 leaves that text untouched. UpLeft with step 5 takes left 10 and top 20 to
    // 5 and 15; an unreadable position counts as 0 first.
    if (dx)
        f.left = QString::number(saturatedAdd(numberOr(f.left, 0), dx * step));
    if (dy)
        f.top = QString::number(saturatedAdd(numberOr(f.top, 0), dy * step));
}

void zoomBy(ScriptFrame& f, ZoomMovement m, int sign, const QString& value)
{
    f.useZoomMovement = true;
    f.zoomMovement = m;
    // No range is applied here: zooming out by 150 from 100 stores -50, and planForeground is what
    // brings it into range, in this case to 1.
    f.zoom = QString::number(saturatedAdd(numberOr(f.zoom, 100), sign * (long long)stepOf(value)));
}

void fadeBy(ScriptFrame& f, DensityMovement m, int sign, const QString& value)
{
    f.useDensityMovement = true;
    f.densityMovement = m;
    f.density = QString::number(saturatedAdd(numberOr(f.density, 100), sign * (long long)stepOf(value)));
}

struct Key {
    // Compared with the line in upper case, so a key with small letters would not match.
    const char* text;
    Effect effect;
    std::optional<DrawRequest> draw; // what is drawn after the effect
};

// In the order they are applied when a line holds several.
const Key kKeys[] = {
    {"-FRAME START",
     [](ScriptFrame& f, const QString&, const FileExists&) {
         // The position, zoom and density texts are left alone, so a new frame goes on from where
         // the last one stood.
         f.backgroundMissing = false;
         f.foregroundMissing = false;
         f.useBackground = false;
         f.useForeground = false;
         f.useMovement = false;
         f.useZoomMovement = false;
     },
     std::nullopt},
    {"-BACKGROUND:",
     [](ScriptFrame& f, const QString& v, const FileExists& exists) {
         f.useBackground = exists(v);
         f.backgroundMissing = !f.useBackground;
         // With the note added the text is no longer the path; useBackground and backgroundMissing
         // tell the two cases apart.
         f.background = f.useBackground ? v : v + QStringLiteral(" FILE NOT FOUND");
     },
     DrawRequest::Background},
    {"-FOREGROUND:",
     [](ScriptFrame& f, const QString& v, const FileExists& exists) {
         f.useForeground = exists(v);
         f.foregroundMissing = !f.useForeground;
         f.foreground = f.useForeground ? v : v + QStringLiteral(" FILE NOT FOUND");
     },
     DrawRequest::Foreground},
    {"-X_FOREGROUND_LEFT:",
     [](ScriptFrame& f, const QString& v, const FileExists&) {
         f.usePosition = true;
         // Stored as written, without a check; planForeground replaces text it cannot read.
         f.left = v;
     },
     DrawRequest::Redraw},
    {"-Y_FOREGROUND_TOP:",
     [](ScriptFrame& f, const QString& v, const FileExists&) {
         f.usePosition = true;
         f.top = v;
     },
     DrawRequest::Redraw},
    {"-F_ZOOM:", [](ScriptFrame& f, const QString& v, const FileExists&) { f.zoom = v; }, DrawRequest::Redraw},
    {"-F_FADE:", [](ScriptFrame& f, const QString& v, const FileExists&) { f.density = v; }, DrawRequest::Redraw},
    {"-F_CENTER STAGE:",
     [](ScriptFrame& f, const QString&, const FileExists&) {
         // No position is set here, since the picture sizes are not known; planForeground works it
         // out from them.
         f.useMovement = true;
         f.movement = Movement::CenterStage;
     },
     DrawRequest::Redraw},
    {"-F_MOVE TO RIGHT:", [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::Right, 1, 0, v); },
     DrawRequest::Redraw},
    {"-F_MOVE TO LEFT:", [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::Left, -1, 0, v); },
     DrawRequest::Redraw},
    {"-F_MOVE UP:", [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::Up, 0, -1, v); },
     DrawRequest::Redraw},
    {"-F_MOVE DOWN:", [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::Down, 0, 1, v); },
     DrawRequest::Redraw},
    {"-F_MOVE UPLEFT:",
     [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::UpLeft, -1, -1, v); },
     DrawRequest::Redraw},
    {"-F_MOVE DOWNLEFT:",
     [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::DownLeft, -1, 1, v); },
     DrawRequest::Redraw},
    {"-F_MOVE UPRIGHT:",
     [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::UpRight, 1, -1, v); },
     DrawRequest::Redraw},
    {"-F_MOVE DOWNRIGHT:",
     [](ScriptFrame& f, const QString& v, const FileExists&) { move(f, Movement::DownRight, 1, 1, v); },
     DrawRequest::Redraw},
    {"-F_NORMAL ZOOM:",
     [](ScriptFrame& f, const QString&, const FileExists&) {
         f.useZoomMovement = true;
         f.zoomMovement = ZoomMovement::Normal;
         f.zoom = QStringLiteral("100");
     },
     DrawRequest::Redraw},
    {"-F_NORMAL DENSITY:",
     [](ScriptFrame& f, const QString&, const FileExists&) {
         f.useDensityMovement = true;
         f.densityMovement = DensityMovement::Normal;
         f.density = QStringLiteral("100");
     },
     DrawRequest::Redraw},
    {"-F_FADE IN:", [](ScriptFrame& f, const QString& v, const FileExists&) { fadeBy(f, DensityMovement::In, 1, v); },
     DrawRequest::Redraw},
    {"-F_FADE OUT:",
     [](ScriptFrame& f, const QString& v, const FileExists&) { fadeBy(f, DensityMovement::Out, -1, v); },
     DrawRequest::Redraw},
    {"-F_ZOOM IN:", [](ScriptFrame& f, const QString& v, const FileExists&) { zoomBy(f, ZoomMovement::In, 1, v); },
     DrawRequest::Redraw},
    {"-F_ZOOM OUT:", [](ScriptFrame& f, const QString& v, const FileExists&) { zoomBy(f, ZoomMovement::Out, -1, v); },
     DrawRequest::Redraw},
};

} // namespace

std::optional<int> scriptNumber(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    if (i == t.size())
        return std::nullopt;
    long long value = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // One above INT_MAX is let through so that -2147483648 can still be read; the same digits
        // without the minus fail the check after the loop. Stopping here also keeps long digit
        // strings from overflowing value.
        if (value > (long long)INT_MAX + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return int(value);
}

int saturatedAdd(int a, long long b)
{
    const long long sum = (long long)a + b; // b is at most twice an int, so this cannot overflow
    return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void readScriptLine(const QString& line, ScriptFrame& frame, const FileExists& exists, const DrawHook& draw)
{
    if (!line.startsWith(QLatin1Char('-')))
        return;
    // Upper case serves the matching alone; value is cut from the line as written, so file names
    // keep their case.
    const QString upper = line.toUpper();
    // The first colon ends the key, so -BACKGROUND:C:/a.png yields C:/a.png. Spaces after the
    // colon stay in the value; scriptNumber trims them, but a file path is passed on with them.
    const int colon = line.indexOf(QLatin1Char(':'));
    const QString value = colon < 0 ? QString() : line.mid(colon + 1);
    for (const Key& key : kKeys) {
        // A line may hold several keys, and all of them get the same value. The colon in a key
        // keeps -F_MOVE UP: from matching inside -F_MOVE UPLEFT:.
        if (!upper.contains(QLatin1String(key.text)))
            continue;
        key.effect(frame, value, exists);
        // Without a hook the line changes the frame and nothing is drawn.
        if (!draw || !key.draw)
            continue;
        // A file that was not found is not drawn; the redraw checks its own files.
        if ((*key.draw == DrawRequest::Background && frame.backgroundMissing)
            || (*key.draw == DrawRequest::Foreground && frame.foregroundMissing))
            continue;
        draw(*key.draw, frame);
    }
}
