// The in-between frame maker's about box; its picture shows the user's logo.
#pragma once

#include <QWidget>

class QPushButton;

namespace platform {
class ImageControl;
}

class SegmorphAboutBox : public QWidget {
    Q_OBJECT
public:
    explicit SegmorphAboutBox(QWidget* parent = nullptr);

    platform::ImageControl* logoPicture = nullptr;
    QPushButton* okButton = nullptr;
};
