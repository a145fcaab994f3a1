// The frame creator.
#pragma once

#include <QWidget>

class TToolfrm : public QWidget {
    Q_OBJECT
public:
    explicit TToolfrm(QWidget* parent = nullptr);
};
