// Saves the page in scrambled form.
#pragma once

#include <QDialog>

class Tsavescrambfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tsavescrambfrm(QWidget* parent = nullptr);
};
