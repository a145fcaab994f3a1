// The program's about box: its name in raised letters, a picture, and the
// machine's memory figures.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TLabel3d;

namespace platform {
class ImageControl;
}

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMemory();

    platform::ImageControl* programIcon = nullptr;
    TLabel3d* productName = nullptr;
    TLabel3d* productKind = nullptr;
    QLabel* physicalMemoryLabel = nullptr; // "#,### KB"
    QLabel* memoryInUseLabel = nullptr;    // "n %"
    QPushButton* okButton = nullptr;
};
