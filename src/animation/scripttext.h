// The text side of scripts: the colours that tell commands from comments,
// the frame block the Script Writer writes, and its example script.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/raster/tcolor.h"

struct ScriptLineStyle {
    bool bold = false;
    bool italic = false;
    platform::TColor color = platform::colors::black;
    bool operator==(const ScriptLineStyle&) const = default;
};

// A script line is a command or a comment, and no script needs one longer
// than this; the editor would take seconds to lay out a line of megabytes.
constexpr qsizetype kMaxScriptLineBytes = 65536;
// The number (from 1) of the first line of a script file's bytes that is
// longer than limit, or 0 when there is none.
qsizetype firstOverlongLine(const QByteArray& bytes, qsizetype limit = kMaxScriptLineBytes);

// How a script line is shown: frame marks bold, foreground and background
// lines black, position lines bold maroon, other commands green, comments
// red and notes in braces italic blue. An empty line keeps what it has.
std::optional<ScriptLineStyle> scriptLineStyle(const QString& line);

// What the Script Writer's controls offer for one frame block: each group of
// lines with the box that says whether it is written, and the texts it takes.
struct FrameBlockChoices {
    bool position = true;
    QString left, top, zoom, density;
    bool background = true;
    QString backgroundPath;
    bool backgroundExists = false;
    bool foreground = true;
    QString foregroundPath;
    bool foregroundExists = false;
    bool movement = true;
    QString movementName, movementStep;
    bool zoomMovement = true;
    QString zoomMovementName, zoomStep;
    bool densityMovement = true;
    QString densityMovementName, densityStep;
};

// The command lines of one block, between its start and end lines, in the
// order they are written.
QStringList frameBlockLines(const FrameBlockChoices& choices);

inline const QString kFrameStart = QStringLiteral("-FRAME START");
inline const QString kFrameEnd = QStringLiteral("-FRAME END");

// The example script the window starts with.
QStringList exampleScript();
