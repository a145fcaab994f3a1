// The paste positioner of the image browser's captures.
#pragma once

#include <QWidget>

class Tcappastefrm : public QWidget {
    Q_OBJECT
public:
    explicit Tcappastefrm(QWidget* parent = nullptr);
};
