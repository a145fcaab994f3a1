// The preferences file "bin/coconfig.fle": 17 lines, one setting a line, in a
// fixed order. Older or hand-made files may be shorter; a file of at least six
// lines sets what it has and leaves the rest alone.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct PreferenceSettings {
    // Desktop themes, by their index in the Desktop choice.
    enum { ThemeClassic = 0, ThemeXp = 1, ThemeStandard = 2 };
    // Default save types, by their index in the save-extension choice.
    enum { SaveBmp = 0, SaveJpg = 1, SaveGif = 2 };

    bool lowColour = false;
    std::array<QString, 4> programNames; // empty: "User defined 1" to "User defined 4"
    bool introMusic = true;
    int previewWidth = 300;
    int thumbnailWidth = 200;
    bool copyTip = true;
    QString dictionaryLink;
    QString spellChecker;
    bool textHint = true;
    bool cowboy = true;
    int saveExtension = SaveBmp;
    bool htmlHint = true;
    QString webPageFolder;
    int desktop = ThemeXp;
};

namespace coconfig {

constexpr int lineCount = 17;
// Fewer lines than this and the file is not read but written afresh.
constexpr int minimumLines = 6;

// The name a utility shows when the user gave it none: "User defined 1"...
QString defaultProgramName(int utility);

QStringList linesOf(const PreferenceSettings& settings);

// Applies the lines the file has over settings; false (settings unchanged)
// when it has fewer than minimumLines. Widths outside 10..999 and unknown
// save extensions are ignored line by line.
bool applyLines(const QStringList& lines, PreferenceSettings& settings);

} // namespace coconfig
