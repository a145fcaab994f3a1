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

    platform::ImageControl* ProgramIcon = nullptr;
    TLabel3d* ProductName = nullptr;
    TLabel3d* ProductKind = nullptr;
    QLabel* Physmem = nullptr; // total physical memory, "#,### KB"
    QLabel* FreeRes = nullptr; // memory load, "n %"
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMemory();
};
