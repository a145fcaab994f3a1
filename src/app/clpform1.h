// The notice shown when the clipboard cannot be used.
#pragma once

#include <QWidget>

class Tclpform1 : public QWidget {
    Q_OBJECT
public:
    explicit Tclpform1(QWidget* parent = nullptr);
};
