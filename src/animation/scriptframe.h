// The frame a script builds, and the reader that applies one script line to
// it. The Script Writer's controls hold a frame; the reader changes it as a
// line says and asks for the drawing where the line calls for it.
//
// A line whose first character is "-" is a command: each key found in the
// upper-cased line is applied, in a fixed order; its value is the text after
// the line's first ":" as written, so paths keep their case. Any other line
// is a comment.
#pragma once

#include <QString>
#include <functional>
#include <optional>

// Items of the three movement lists, in list order.
enum class Movement { CenterStage, Right, Left, Up, Down, UpLeft, DownLeft, UpRight, DownRight };
enum class ZoomMovement { Normal, In, Out };
enum class DensityMovement { Normal, In, Out };

struct ScriptFrame {
    QString background;             // path, or what the label shows instead
    bool backgroundMissing = false; // the label shows it in red
    bool useBackground = true;
    QString foreground;
    bool foregroundMissing = false;
    bool useForeground = true;

    // The edits' texts: written back as the reader and the drawing change them.
    QString left = QStringLiteral("0");
    QString top = QStringLiteral("0");
    QString zoom = QStringLiteral("100");
    QString density = QStringLiteral("100");
    bool usePosition = true;

    Movement movement = Movement::CenterStage;
    bool useMovement = true;
    QString movementStep = QStringLiteral("0");
    ZoomMovement zoomMovement = ZoomMovement::Normal;
    bool useZoomMovement = true;
    QString zoomStep = QStringLiteral("0");
    DensityMovement densityMovement = DensityMovement::Normal;
    bool useDensityMovement = true;
    QString densityStep = QStringLiteral("0");
};

// What a line asks to be drawn, as the frame stands at that moment: the
// background from its path, the foreground from its path, or both again.
enum class DrawRequest { Background, Foreground, Redraw };
// The drawing may change the frame (edits it reset or clamps, a centred
// position), and later keys of the line see those changes.
using DrawHook = std::function<void(DrawRequest, ScriptFrame&)>;
using FileExists = std::function<bool(const QString&)>;

// A decimal integer with an optional sign, blanks around it allowed; nothing
// when the text is anything else or beyond the int range.
std::optional<int> scriptNumber(const QString& text);

// The sum, held at the int range's ends instead of overflowing.
int saturatedAdd(int a, long long b);

// Applies one script line to frame. Without a hook nothing is drawn.
void readScriptLine(const QString& line, ScriptFrame& frame, const FileExists& exists,
                    const DrawHook& draw = {});
