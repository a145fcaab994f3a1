// The Preferences window: shows and edits the user's choices in the program's
// settings, which keep every change as it is made, and keeps them in
// "bin/coconfig.fle". It also sets up the four user utilities: a link to any
// file and a 32 x 32 button picture each.
#pragma once

#include <QWidget>
#include <array>

#include "model/coconfig.h"

class FolderChooser;
class InformationDialog;
class LinkHolder;
class MainFrame;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QPushButton;

namespace platform {
class ImageControl;
class LineListBox;
class RadioGroup;
}

class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    // Desktop themes, by their index in desktopThemeChoice.
    enum {
        ThemeClassic = PreferenceSettings::ThemeClassic,
        ThemeXp = PreferenceSettings::ThemeXp,
        ThemeStandard = PreferenceSettings::ThemeStandard
    };

    // The window tells the frame the choices it shows around the page.
    PreferencesWindow(Settings& settings, MainFrame& frame, InformationDialog* const& informationDialog,
                      FolderChooser* const& folderChooser, QWidget* parent = nullptr);

    void loadSettings();
    void saveSettings();
    void loadUtilities();

    // The main window's palette timer runs exactly while the low colour box is ticked.
    void followLowColour();

    void storeAndClose();
    void applySettings();
    void chooseWebPageFolder();
    void chooseUtilityIcon(int utility);
    void linkUtility(int utility);
    void clearAllLinks();
    // Opens utility k's linked file, the link read afresh from its file;
    // false when there is no link. A desktop with no program for the file is
    // said when it answers.
    bool openUtility(int utility);

    // Utility k's files in the program folder, k from 1 to 4.
    static QString linkFile(int utility);
    static QString iconFile(int utility);
    static QString defaultIconFile(int utility);
    // The picture utility k's buttons show: its icon file, else its default.
    static QString tileFile(int utility);

private:
    void buildControls();
    // The user's choices as the controls show them, and the controls set to show choices.
    PreferenceSettings shownChoices() const;
    void showChoices(PreferenceSettings s);
    // Every change in a control goes into the settings at once.
    void keepChoicesOnChange();
    void storeSettingsClosing();
    // Hands a utility's linked file to the desktop; false when nothing is linked.
    bool openLinked(LinkHolder* link);

    std::array<QLineEdit*, 4> programNames() const
    {
        return {utility1NameEdit, utility2NameEdit, utility3NameEdit, utility4NameEdit};
    }
    std::array<LinkHolder*, 4> utilityLinks() const
    {
        return {utility1Link, utility2Link, utility3Link, utility4Link};
    }
    std::array<QCheckBox*, 4> linkMade() const
    {
        return {utility1LinkMade, utility2LinkMade, utility3LinkMade, utility4LinkMade};
    }
    std::array<QToolButton*, 4> iconButtons() const
    {
        return {utility1IconButton, utility2IconButton, utility3IconButton, utility4IconButton};
    }

    Settings& settings_;
    MainFrame& frame_;
    InformationDialog* const& informationDialog_;
    FolderChooser* const& folderChooser_;

    QCheckBox* lowColourCheck = nullptr;
    QLineEdit* utility1NameEdit = nullptr;
    QLineEdit* utility2NameEdit = nullptr;
    QLineEdit* utility3NameEdit = nullptr;
    QLineEdit* utility4NameEdit = nullptr;
    QCheckBox* introMusicCheck = nullptr;
    QSpinBox* previewWidthField = nullptr;   // image browser preview width
    QSpinBox* thumbnailWidthField = nullptr; // web page thumbnail width
    QCheckBox* copyTipCheck = nullptr;
    QLineEdit* dictionaryLinkEdit = nullptr;
    QLineEdit* spellCheckerEdit = nullptr;
    QCheckBox* textHintCheck = nullptr;
    QCheckBox* cowboyCheck = nullptr;
    platform::RadioGroup* saveExtensionChoice = nullptr; // default save extension in Paint
    QCheckBox* htmlHintCheck = nullptr;
    QLabel* webPageFolderLabel = nullptr; // default web page folder
    platform::RadioGroup* desktopThemeChoice = nullptr;

    platform::LineListBox* lineBuffer = nullptr; // hidden
    platform::ImageControl* iconImage = nullptr; // hidden: the icon being made
    LinkHolder* manualLink = nullptr;
    LinkHolder* utility1Link = nullptr;
    LinkHolder* utility2Link = nullptr;
    LinkHolder* utility3Link = nullptr;
    LinkHolder* utility4Link = nullptr;
    QCheckBox* utility1LinkMade = nullptr; // hidden
    QCheckBox* utility2LinkMade = nullptr;
    QCheckBox* utility3LinkMade = nullptr;
    QCheckBox* utility4LinkMade = nullptr;

    QToolButton* utility1IconButton = nullptr;
    QToolButton* utility2IconButton = nullptr;
    QToolButton* utility3IconButton = nullptr;
    QToolButton* utility4IconButton = nullptr;
    QToolButton* utility1BrowseButton = nullptr; // links utility 1 to a file
    QToolButton* utility2BrowseButton = nullptr;
    QToolButton* utility3BrowseButton = nullptr;
    QToolButton* utility4BrowseButton = nullptr;
    QToolButton* webPageFolderButton = nullptr;
    QPushButton* clearLinksButton = nullptr;
    QToolButton* closeButton = nullptr;
    QToolButton* applyButton = nullptr;
};
