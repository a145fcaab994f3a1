// The JPEG quality window: asked before a JPEG save, or opened from the File
// menu without waiting so the user can preset the quality of later saves.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

class JpegQualityDialog : public QDialog {
    Q_OBJECT
public:
    explicit JpegQualityDialog(QWidget* parent = nullptr);

    QSlider* TrackBar1 = nullptr; // the quality, 10 to 100
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "OK"
    QPushButton* BitBtn2 = nullptr; // "Cancel"
    QCheckBox* CheckBox1 = nullptr; // hidden: ticked by Cancel, read by the JPEG save

    void BitBtn1Click();
    void BitBtn2Click();
};
