// The Preferences window. Other windows read its controls directly.
#pragma once

#include <QWidget>

class QCheckBox;

namespace platform {
class RadioGroup;
}

class Tpreference : public QWidget {
    Q_OBJECT
public:
    // Desktop themes, by their index in RadioGroup2.
    enum { ThemeClassic = 0, ThemeXp = 1, ThemeStandard = 2 };

    explicit Tpreference(QWidget* parent = nullptr);

    QCheckBox* chklowres = nullptr;
    QCheckBox* chktexthint = nullptr;
    QCheckBox* Checkcowboy = nullptr;
    QCheckBox* Chkhtmlhint = nullptr;
    platform::RadioGroup* RadioGroup2 = nullptr;

    // The main window's palette timer runs exactly while chklowres is ticked.
    void followLowColour();
};
