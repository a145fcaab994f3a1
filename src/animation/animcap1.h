// The Animation Manager. Its hidden ListBox2 is the line buffer through which
// several windows read and write small text files.
#pragma once

#include <QWidget>

namespace platform {
class LineListBox;
}

class TAnimCap1 : public QWidget {
    Q_OBJECT
public:
    explicit TAnimCap1(QWidget* parent = nullptr);

    platform::LineListBox* ListBox2 = nullptr;
};
