// The image database root chooser.
#pragma once

#include <QDialog>

class Tprotdirfrm1 : public QDialog {
    Q_OBJECT
public:
    explicit Tprotdirfrm1(QWidget* parent = nullptr);
};
