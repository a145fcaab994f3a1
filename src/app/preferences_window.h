// The Preferences window. Other windows read its controls directly; its
// contents are kept in "bin/coconfig.fle". It also sets up the four user
// utilities: a link to any file and a 32 x 32 button picture each.
#pragma once

#include <QWidget>
#include <array>

#include "app/coconfig.h"

class LinkHolder;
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
    // Desktop themes, by their index in RadioGroup2.
    enum {
        ThemeClassic = PreferenceSettings::ThemeClassic,
        ThemeXp = PreferenceSettings::ThemeXp,
        ThemeStandard = PreferenceSettings::ThemeStandard
    };

    explicit PreferencesWindow(QWidget* parent = nullptr);

    QCheckBox* chklowres = nullptr;
    QLineEdit* eprog1 = nullptr;
    QLineEdit* eprog2 = nullptr;
    QLineEdit* eprog3 = nullptr;
    QLineEdit* eprog4 = nullptr;
    QCheckBox* chkmusic = nullptr;
    QSpinBox* spinedit1 = nullptr; // image browser preview width
    QSpinBox* SpinEdit2 = nullptr; // web page thumbnail width
    QCheckBox* chkshowhint = nullptr;
    QLineEdit* Edit1 = nullptr; // dictionary link
    QLineEdit* Edit2 = nullptr; // spell checker
    QCheckBox* chktexthint = nullptr;
    QCheckBox* Checkcowboy = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr; // default save extension in Paint
    QCheckBox* Chkhtmlhint = nullptr;
    QLabel* Label14 = nullptr; // default web page folder
    platform::RadioGroup* RadioGroup2 = nullptr; // desktop theme

    platform::LineListBox* ListBox1 = nullptr; // hidden line buffer
    platform::ImageControl* Image1 = nullptr;  // hidden: the icon being made
    LinkHolder* OleContainer3 = nullptr;       // a manual page
    LinkHolder* OleContainer4 = nullptr;       // utilities 1 to 4
    LinkHolder* OleContainer5 = nullptr;
    LinkHolder* OleContainer6 = nullptr;
    LinkHolder* OleContainer7 = nullptr;
    QCheckBox* chkbut1 = nullptr; // hidden: a link was made for utility k
    QCheckBox* chkbut2 = nullptr;
    QCheckBox* chkbut3 = nullptr;
    QCheckBox* chkbut4 = nullptr;

    QToolButton* butpref1 = nullptr; // icon buttons
    QToolButton* butpref2 = nullptr;
    QToolButton* butpref3 = nullptr;
    QToolButton* butpref4 = nullptr;
    QToolButton* SpeedButton39 = nullptr; // "Browse" links, utilities 1 to 4
    QToolButton* SpeedButton34 = nullptr;
    QToolButton* SpeedButton40 = nullptr;
    QToolButton* SpeedButton41 = nullptr;
    QToolButton* SpeedButton2 = nullptr;  // web page folder
    QPushButton* BitBtn1 = nullptr;       // "!   Clear all links"
    QToolButton* SpeedButton1 = nullptr;  // "Close"
    QToolButton* SpeedButton3 = nullptr;  // "Apply"

    void loadconfig();
    void saveconfig();
    void loadutilities();

    // The main window's palette timer runs exactly while chklowres is ticked.
    void followLowColour();

    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void iconButtonClick(int utility);
    void linkButtonClick(int utility);
    void BitBtn1Click();

    // Utility k's files in the program folder, k from 1 to 4.
    static QString linkFile(int utility);
    static QString iconFile(int utility);
    static QString defaultIconFile(int utility);
    // The picture utility k's buttons show: its icon file, else its default.
    static QString tileFile(int utility);

private:
    void buildControls();
    PreferenceSettings settings() const;
    void setSettings(const PreferenceSettings& s);
    void storeSettingsClosing();

    std::array<QLineEdit*, 4> programNames() const { return {eprog1, eprog2, eprog3, eprog4}; }
    std::array<LinkHolder*, 4> utilityLinks() const
    {
        return {OleContainer4, OleContainer5, OleContainer6, OleContainer7};
    }
    std::array<QCheckBox*, 4> linkMade() const { return {chkbut1, chkbut2, chkbut3, chkbut4}; }
    std::array<QToolButton*, 4> iconButtons() const { return {butpref1, butpref2, butpref3, butpref4}; }
};
