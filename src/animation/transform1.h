// The in-between frame maker: transitions from one picture into another.
#pragma once

#include <QWidget>

namespace platform {
class ImageControl;
}

class TTransform1 : public QWidget {
    Q_OBJECT
public:
    explicit TTransform1(QWidget* parent = nullptr);

    platform::ImageControl* Image1 = nullptr; // the From picture (hidden)
    platform::ImageControl* Image4 = nullptr; // its thumbnail
    platform::ImageControl* Image3 = nullptr; // the Into picture (hidden)
    platform::ImageControl* Image6 = nullptr; // its thumbnail

    // The frame number text and ".bmp"; callers put folder and series name in front.
    QString getfname(int N) const;

private:
    void FormCreate();
};
