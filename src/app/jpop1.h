// The JPEG quality window used when saving JPEG files.
#pragma once

#include <QDialog>

class Tjpop1 : public QDialog {
    Q_OBJECT
public:
    explicit Tjpop1(QWidget* parent = nullptr);
};
