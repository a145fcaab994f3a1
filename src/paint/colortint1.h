// The colour tint window.
#pragma once

#include <QWidget>

class Tcolortint1 : public QWidget {
    Q_OBJECT
public:
    explicit Tcolortint1(QWidget* parent = nullptr);
};
