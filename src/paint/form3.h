// The Tools window: a small stay-on-top palette holding the paint-tool state.
#pragma once

#include <QWidget>
#include <cstdint>

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    std::uint32_t forecolor = 0x000000; // pen, left mouse button
    std::uint32_t backcolor = 0xFFFFFF; // brush, right mouse button
    int penwidth = 1;

private:
    void FormCreate();
};
