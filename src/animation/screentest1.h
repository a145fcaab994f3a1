// The Preview window that shows one picture stretched.
#pragma once

#include <QWidget>

namespace platform {
class ImageControl;
}

class Tscreentest1 : public QWidget {
    Q_OBJECT
public:
    explicit Tscreentest1(QWidget* parent = nullptr);

    platform::ImageControl* Image1 = nullptr; // read and written by the windows that show pictures here
};
