// The image scrambler's workbench.
#pragma once

#include <QWidget>

class Tscramble1 : public QWidget {
    Q_OBJECT
public:
    explicit Tscramble1(QWidget* parent = nullptr);
};
