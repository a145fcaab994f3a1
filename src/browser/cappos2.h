// The capture box controls of the image browser.
#pragma once

#include <QWidget>

class Tcappos2 : public QWidget {
    Q_OBJECT
public:
    explicit Tcappos2(QWidget* parent = nullptr);
};
