// The program's settings as plain data: the user's preferences, which the
// Preferences window edits and "bin/coconfig.fle" keeps, and the folder the
// program builds its scratch paths from. The windows that act on a setting
// read it here, never from the window that edits it.
#pragma once

#include <QString>
#include <array>

struct PreferenceSettings {
    // Desktop themes, by their index in the Desktop choice.
    enum { ThemeClassic = 0, ThemeXp = 1, ThemeStandard = 2 };
    // Default save types, by their index in the save-extension choice.
    enum { SaveBmp = 0, SaveJpg = 1, SaveGif = 2 };

    bool lowColour = false;
    std::array<QString, 4> programNames{QStringLiteral("User defined 1"), QStringLiteral("User defined 2"),
                                        QStringLiteral("User defined 3"), QStringLiteral("User defined 4")};
    bool introMusic = true;
    int previewWidth = 300;
    int thumbnailWidth = 200;
    bool copyTip = true;
    QString dictionaryLink = QStringLiteral("https://en.wiktionary.org/");
    QString spellChecker = QStringLiteral("https://languagetool.org/");
    bool textHint = true;
    bool cowboy = true;
    int saveExtension = SaveBmp;
    bool htmlHint = true;
    QString webPageFolder;
    int desktop = ThemeXp;
};

struct Settings {
    PreferenceSettings preferences;
    // The program folder, with its trailing "/", as the program found it at
    // start-up; the scratch files go under its "clpcache/".
    QString tempFolder;
};
