// The selected colours and palette strip window.
#pragma once

#include <QWidget>

class TPaletteColorsfrm : public QWidget {
    Q_OBJECT
public:
    explicit TPaletteColorsfrm(QWidget* parent = nullptr);
};
