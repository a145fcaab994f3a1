// The Capture Box window.
#pragma once

#include <QWidget>

class Tcappos1 : public QWidget {
    Q_OBJECT
public:
    explicit Tcappos1(QWidget* parent = nullptr);
};
