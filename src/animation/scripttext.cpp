/*
 * Works on script text in three ways: measures the lines of a file's raw bytes, chooses how one
 * line is displayed, and builds the command lines of a frame block. The functions keep no shared
 * state, so each result depends on the arguments alone. What ties them together is the leading
 * "-": the style rules take it as the sign of a command, and the block builder leaves it out when
 * a line must not act as one.
 */
#include "animation/scripttext.h"

namespace {

// These values keep red in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000
// is blue.
constexpr platform::TColor kGreen = 0x008000;
constexpr platform::TColor kMaroon = 0x000080;
constexpr platform::TColor kRed = 0x0000FF;
constexpr platform::TColor kBlue = 0xFF0000;

} // namespace

// With limit 3, "ab\r\ncdef" gives 2: the first line measures 2 bytes, the second starts at index
// 4 and ends at 8, and 4 is over the limit.
qsizetype firstOverlongLine(const QByteArray& bytes, qsizetype limit)
{
    qsizetype line = 1, start = 0;
    // Runs one step past the last byte, so a final line without a line break is measured too.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r';
        if (!end)
            continue;
        // The break itself is not counted, and a line of exactly limit bytes still passes.
        if (i - start > limit)
            return line;
        // Skips the second byte of a "\r\n" pair; otherwise it would end an empty line of its own
        // and push later line numbers up by one.
        if (i < bytes.size() && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        ++line;
        start = i + 1;
    }
    return 0;
}

std::optional<ScriptLineStyle> scriptLineStyle(const QString& line)
{
    if (line.isEmpty())
        return std::nullopt;
    // Upper-casing once lets all the prefix tests below ignore case.
    const QString u = line.toUpper();
    const bool command = u.startsWith(QLatin1Char('-'));
    // Later rules win over earlier ones.
    ScriptLineStyle style;
    // Green is the fallback for commands: "-F_ZOOM:100" matches none of the prefixes below and
    // stays green.
    if (command)
        style.color = kGreen;
    if (u.startsWith(QLatin1String("-FR")))
        style = {true, false, platform::colors::black};
    if (u.startsWith(QLatin1String("-FO")))
        style = {false, false, platform::colors::black};
    // Index 7 is the eighth character, so the size test must come first.
    if (u.size() > 7 && u.startsWith(QLatin1String("-M")) && u[7] == QLatin1Char('S'))
        style = {false, false, platform::colors::black};
    if (u.startsWith(QLatin1String("-X")) || u.startsWith(QLatin1String("-Y")))
        style = {true, false, kMaroon};
    if (u.startsWith(QLatin1String("-BA")))
        style = {false, false, platform::colors::black};
    // The rules above this one all need a leading "-", so a comment arrives here with the default
    // style and only its colour changes.
    if (!command)
        style.color = kRed;
    // Must follow the red rule, because a brace line is not a command either: "{note}" turns red
    // first, then italic blue.
    if (u.startsWith(QLatin1Char('{'))) {
        style.italic = true;
        style.color = kBlue;
    }
    return style;
}

QStringList frameBlockLines(const FrameBlockChoices& c)
{
    QStringList lines;
    if (c.position)
        lines << QStringLiteral("-X_FOREGROUND_LEFT:") + c.left << QStringLiteral("-Y_FOREGROUND_TOP:") + c.top
              << QStringLiteral("-F_ZOOM:") + c.zoom << QStringLiteral("-F_FADE:") + c.density;
    // The "not found" text has no leading "-", so a reader takes it as a comment and
    // scriptLineStyle shows it in red.
    if (c.background)
        lines << (c.backgroundExists ? QStringLiteral("-Background:") + c.backgroundPath
                                     : QStringLiteral("Background:FILE NOT FOUND"));
    if (c.foreground)
        lines << (c.foregroundExists ? QStringLiteral("-Foreground:") + c.foregroundPath
                                     : QStringLiteral("Foreground:FILE NOT FOUND"));
    // The name "Center Stage" with step "0" becomes "-F_Center Stage:0"; the zoom and density
    // movements below are put together the same way.
    if (c.movement)
        lines << QStringLiteral("-F_") + c.movementName + QLatin1Char(':') + c.movementStep;
    if (c.zoomMovement)
        lines << QStringLiteral("-F_") + c.zoomMovementName + QLatin1Char(':') + c.zoomStep;
    if (c.densityMovement)
        lines << QStringLiteral("-F_") + c.densityMovementName + QLatin1Char(':') + c.densityStep;
    return lines;
}

QStringList exampleScript()
{
    return {
        QStringLiteral("-FRAME START:"),
        QStringLiteral("{Scene opens with Rivere, scratching his head}"),
        QStringLiteral("-Background:C:\\Animation\\Riveres Bad Hair Day\\Scene1\\Opening Scene001.bmp"),
        QStringLiteral("{Command format must be exact, but not case sensitive}"),
        QStringLiteral("-FRAME END:"),
        QStringLiteral("-FRAME START:"),
        QStringLiteral("COMMENT: commands start with a \"-\" sign, everything else is ignored}"),
        QStringLiteral("Comment: See there is a bracket missing in this line and above, replace them or not}"),
        QStringLiteral("{Roll Credits While scene opens camera moves toward front door}"),
        QStringLiteral("-Background:C:\\Animation\\Riveres Bad Hair Day\\Scene1\\Opening Scene002.bmp"),
        QStringLiteral("-F_MoveCamera Right:4"),
        QStringLiteral("-F_Zoom In:1"),
        QStringLiteral("-Foreground:C:\\Animation\\Rivere Bad Hair Day\\Scene1\\Opening Credits001.bmp"),
        QStringLiteral("-F_Center Stage:0"),
        QStringLiteral("{Center Stage means center the image on the background. Step is ignored}"),
        QStringLiteral("-FRAME END:"),
    };
}
