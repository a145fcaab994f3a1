// The options window of the polygon-area operations.
#pragma once

#include <QDialog>

class Toptions1 : public QDialog {
    Q_OBJECT
public:
    explicit Toptions1(QWidget* parent = nullptr);
};
