// The Preview window that shows one picture stretched.
#pragma once

#include <QWidget>

class Tscreentest1 : public QWidget {
    Q_OBJECT
public:
    explicit Tscreentest1(QWidget* parent = nullptr);
};
