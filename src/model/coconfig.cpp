/*
 * Translates the preferences to and from a list of text lines in which a setting is known only by
 * its position. linesOf writes that order and applyLines reads it back by index, so the two must
 * change together.
 */
#include "model/coconfig.h"

#include "platform/textfile.h"

namespace coconfig {

namespace {

// saveExtension and desktop index these tables when writing, so the order of the words must match
// the settings' values, which must lie in 0..2.
const char* const saveExtensions[] = {".bmp", ".jpg", ".gif"};
const char* const desktops[] = {"CLASSIC", "XP", "STANDARD"};

int widthOr(const QString& text, int current)
{
    const int value = platform::textInt(text, -1);
    // The -1 passed above is itself out of range, so it leads to the current width as well.
    return value >= 10 && value <= 999 ? value : current;
}

} // namespace

QString defaultProgramName(int utility)
{
    return QStringLiteral("User defined %1").arg(utility);
}

QStringList linesOf(const PreferenceSettings& s)
{
    QStringList lines;
    lines << platform::boolText(s.lowColour);
    // k counts from 0 but the names from 1: an empty first name is written as "User defined 1".
    for (int k = 0; k < 4; ++k)
        lines << (s.programNames[k].isEmpty() ? defaultProgramName(k + 1) : s.programNames[k]);
    lines << platform::boolText(s.introMusic) << QString::number(s.previewWidth)
          << QString::number(s.thumbnailWidth) << platform::boolText(s.copyTip) << s.dictionaryLink
          << s.spellChecker << platform::boolText(s.textHint) << platform::boolText(s.cowboy)
          << QString::fromLatin1(saveExtensions[s.saveExtension]) << platform::boolText(s.htmlHint)
          << s.webPageFolder << QString::fromLatin1(desktops[s.desktop]);
    return lines;
}

bool applyLines(const QStringList& lines, PreferenceSettings& s)
{
    // The first six lines, 0 to 5, are read below without a further check, so this test must come
    // before anything is stored.
    if (lines.size() < minimumLines)
        return false;
    const int n = lines.size();
    s.lowColour = platform::textBool(lines[0]);
    for (int k = 0; k < 4; ++k)
        s.programNames[k] = lines[1 + k];
    s.introMusic = platform::textBool(lines[5]);
    // From here on, line i is read only if n is greater than i; a file of seven lines sets the
    // preview width and leaves the later settings alone.
    if (n > 6)
        s.previewWidth = widthOr(lines[6], s.previewWidth);
    if (n > 7)
        s.thumbnailWidth = widthOr(lines[7], s.thumbnailWidth);
    if (n > 8)
        s.copyTip = platform::textBool(lines[8]);
    if (n > 9)
        s.dictionaryLink = lines[9];
    if (n > 10)
        s.spellChecker = lines[10];
    if (n > 11)
        s.textHint = platform::textBool(lines[11]);
    if (n > 12)
        s.cowboy = platform::textBool(lines[12]);
    if (n > 13) {
        // The comparison is exact, so ".BMP" matches nothing and the present extension stays.
        for (int i = 0; i < 3; ++i)
            if (lines[13] == QLatin1String(saveExtensions[i]))
                s.saveExtension = i;
    }
    if (n > 14)
        s.htmlHint = platform::textBool(lines[14]);
    if (n > 15)
        s.webPageFolder = lines[15];
    if (n > 16) {
        // Only the exact upper-case words name Classic and XP.
        if (lines[16] == QLatin1String("XP"))
            s.desktop = PreferenceSettings::ThemeXp;
        else if (lines[16] == QLatin1String("CLASSIC"))
            s.desktop = PreferenceSettings::ThemeClassic;
        else
            s.desktop = PreferenceSettings::ThemeStandard;
    }
    return true;
}

} // namespace coconfig
