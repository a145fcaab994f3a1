// The hold-paste holder on the paste panel's page "3": a picture kept in
// memory beside the clipboard, taken from the floating clip and handed on to
// the clipboard, the page or a bitmap file.
#pragma once

#include <QGroupBox>
#include <functional>

class ImagePage;
class QMenu;
class QToolButton;

namespace platform {
class ImageControl;
}

class HoldPastePanel : public QGroupBox {
    Q_OBJECT
public:
    // floatingClip gives the picture being pasted, which "Hold Paste" keeps.
    HoldPastePanel(ImagePage& page, std::function<QImage()> floatingClip, QWidget* parent);

private:
    void copyToClipboard();
    void loadAsPage();
    void saveAsBitmap();

    ImagePage& page_;
    std::function<QImage()> floatingClip_;
    platform::ImageControl* heldPicture = nullptr;
    QMenu* heldPictureMenu = nullptr;
    QToolButton* holdPasteButton = nullptr;
    QToolButton* loadButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* clearButton = nullptr;
};
