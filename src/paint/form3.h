// The Tools window: a small stay-on-top palette holding the paint-tool state.
#pragma once

#include <QWidget>
#include "platform/raster/tcolor.h"

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    platform::TColor forecolor = platform::colors::black; // pen, left mouse button
    platform::TColor backcolor = platform::colors::white; // brush, right mouse button
    int penwidth = 1;

private:
    void FormCreate();
};
