// The media player.
#pragma once

#include <QWidget>

class TSoundfrm : public QWidget {
    Q_OBJECT
public:
    explicit TSoundfrm(QWidget* parent = nullptr);
};
