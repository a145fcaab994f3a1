// The clip rotation window.
#pragma once

#include <QWidget>

class ClipRotationWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClipRotationWindow(QWidget* parent = nullptr);
};
