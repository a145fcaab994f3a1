// The in-between frame maker.
#pragma once

#include <QWidget>

class TTransform1 : public QWidget {
    Q_OBJECT
public:
    explicit TTransform1(QWidget* parent = nullptr);
};
