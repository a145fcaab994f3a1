// The clip rotation window.
#pragma once

#include <QWidget>

class Trotateform : public QWidget {
    Q_OBJECT
public:
    explicit Trotateform(QWidget* parent = nullptr);
};
