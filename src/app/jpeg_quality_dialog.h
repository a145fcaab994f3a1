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

    int quality() const; // 10 to 100
    void setQuality(int quality);
    // Asks before a save, waiting for the answer: false when the user
    // cancelled the save.
    bool askQuality();

    void acceptQuality();
    void cancelSave();

private:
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
};
