// The movie display window of the media player.
#pragma once

#include <QWidget>

class TMoviedisplay : public QWidget {
    Q_OBJECT
public:
    explicit TMoviedisplay(QWidget* parent = nullptr);
};
