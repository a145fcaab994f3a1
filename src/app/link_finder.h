// The notice shown before a manual page is handed to the user's browser.
#pragma once

#include <QDialog>

class QPushButton;

namespace platform {
class ClipPlayer;
}

class LinkFinder : public QDialog {
    Q_OBJECT
public:
    explicit LinkFinder(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    platform::ClipPlayer* globeAnimation = nullptr; // plays "bin/globe.avi" when it is there
    QPushButton* okButton = nullptr;         // "Press OK to begin"
    QPushButton* cancelButton = nullptr;
};
