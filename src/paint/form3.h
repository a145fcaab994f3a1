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
    int toolcode = 0;
    bool pasting = false;  // a floating clip lies on the page

private:
    void FormCreate();
};
