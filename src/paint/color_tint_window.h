// The "Color Tint" window: tints the page or the floating clip by a
// percentage per channel and a common offset, with a small preview first, and
// cleans off-white pixels out of the page.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
struct TintSettings;

namespace platform {
class ImageControl;
}

class ColorTintWindow : public QWidget {
    Q_OBJECT
public:
    explicit ColorTintWindow(QWidget* parent = nullptr);

    QSpinBox* SpinEdit1 = nullptr; // red %
    QSpinBox* SpinEdit2 = nullptr; // green %
    QSpinBox* SpinEdit3 = nullptr; // blue %
    QSpinBox* SpinEdit4 = nullptr; // offset, and the clean-up level
    platform::ImageControl* Image1 = nullptr;
    QCheckBox* Check1 = nullptr; // hidden: ticked works on the floating clip
    QProgressBar* bg = nullptr;
    QPushButton* BitBtn3 = nullptr; // "Test"
    QPushButton* BitBtn1 = nullptr; // "OK"
    QPushButton* BitBtn2 = nullptr; // "Cancel"
    QPushButton* BitBtn4 = nullptr; // "Browse"
    QPushButton* BitBtn5 = nullptr; // "Clean up off-white pixels from entire page"

    void docolortint(int R, int G, int B);
    void docolortinttry(int R, int G, int B);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The picture the tint works on: the clip in clip mode, else the page.
    QImage source() const;
    TintSettings settings(int R, int G, int B) const;
};
