// The notice shown when the clipboard cannot be used. Callers put their own
// message in Label1 and show the window without waiting.
#pragma once

#include <QWidget>

class QLabel;

class Tclpform1 : public QWidget {
    Q_OBJECT
public:
    explicit Tclpform1(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
};
