// Opens a scrambled picture.
#pragma once

#include <QDialog>

class TOpenScramfrm1 : public QDialog {
    Q_OBJECT
public:
    explicit TOpenScramfrm1(QWidget* parent = nullptr);
};
