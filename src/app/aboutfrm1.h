// The program's about box, with the machine's memory figures.
#pragma once

#include <QDialog>

class QLabel;

class Taboutfrm1 : public QDialog {
    Q_OBJECT
public:
    explicit Taboutfrm1(QWidget* parent = nullptr);

    QLabel* Physmem = nullptr; // total physical memory, "#,### KB"
    QLabel* FreeRes = nullptr; // memory load, "n %"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMemory();
};
