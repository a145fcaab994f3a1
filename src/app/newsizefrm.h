// The new image size dialog with its presets.
#pragma once

#include <QDialog>

class Tnewsizefrm : public QDialog {
    Q_OBJECT
public:
    explicit Tnewsizefrm(QWidget* parent = nullptr);
};
