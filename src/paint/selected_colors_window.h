// The "Selected Colors" window: the colour map of a picture, its count, a pen
// or brush colour picked from it, and a palette strip made from it.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class ImageControl;
}

class SelectedColorsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SelectedColorsWindow(QWidget* parent = nullptr);

    platform::ImageControl* Image1 = nullptr; // the colour map
    QSpinBox* SpinEdit1 = nullptr;            // the number of colours
    QFrame* Shape1 = nullptr;                 // the colour under the mouse
    QLabel* Label1 = nullptr;
    QPushButton* butpalmake = nullptr; // "Create Palette"
    QPushButton* BitBtn2 = nullptr;    // "Close"
    QToolButton* SpeedButton1 = nullptr; // copy
    QToolButton* SpeedButton2 = nullptr; // save
    QToolButton* SpeedButton3 = nullptr; // open

    // The map redrawn from its own colours and counted.
    void cocount();
    // Shows the count of the map as it stands and the window.
    void showCount(int count);
    void butpalmakeClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void BitBtn2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRgb mapColorAt(QPoint p) const;
    void showSwatch(QRgb colour);
};
