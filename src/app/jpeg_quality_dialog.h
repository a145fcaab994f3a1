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

    QSlider* qualitySlider = nullptr; // 10 to 100
    QLabel* jpegLabel = nullptr;
    QLabel* smallerFilesLabel = nullptr;
    QLabel* betterQualityLabel = nullptr;
    QLabel* lowestQualityLabel = nullptr;
    QLabel* highestQualityLabel = nullptr;
    QLabel* qualityAdviceLabel = nullptr;
    QLabel* otherFormatsLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QCheckBox* cancelledCheck = nullptr; // hidden: ticked by Cancel, read by the JPEG save

    void acceptQuality();
    void cancelSave();
};
