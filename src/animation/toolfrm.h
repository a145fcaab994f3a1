// The frame creator.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace platform {
class ImageControl;
}

class TToolfrm : public QWidget {
    Q_OBJECT
public:
    explicit TToolfrm(QWidget* parent = nullptr);

    platform::ImageControl* Image1 = nullptr; // the working picture
    QLineEdit* targetdir = nullptr;           // folder of the frames, with its trailing separator
    QLineEdit* Edit3 = nullptr;               // series name
    QLabel* Label6 = nullptr;                 // hidden: a full path handed over by another window

    // Series name box + frame number text + ".bmp", without folder.
    QString getzmname(int N) const;
};
