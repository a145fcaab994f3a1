// The window shown while a manual page or utility link is found.
#pragma once

#include <QDialog>

class Tlinkform : public QDialog {
    Q_OBJECT
public:
    explicit Tlinkform(QWidget* parent = nullptr);
};
