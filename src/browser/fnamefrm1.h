// The batch rename window of the image browser.
#pragma once

#include <QDialog>

class Tfnamefrm1 : public QDialog {
    Q_OBJECT
public:
    explicit Tfnamefrm1(QWidget* parent = nullptr);
};
