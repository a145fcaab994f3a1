// The in-between frame maker's about box; its picture shows the user's logo.
#pragma once

#include <QWidget>

class QImage;
class QPushButton;

namespace platform {
class ImageControl;
}

class SegmorphAboutBox : public QWidget {
    Q_OBJECT
public:
    explicit SegmorphAboutBox(QWidget* parent = nullptr);

    // The logo stamped lightly into the corner of pictures.
    const QImage& logo() const;
    void setLogo(const QImage& logo);

private:
    platform::ImageControl* logoPicture = nullptr;
    QPushButton* okButton = nullptr;
};
