// The hold-paste holder on the paste panel's page "3": a picture kept in
// memory beside the clipboard, taken from the floating clip and handed on to
// the clipboard, the page or a bitmap file.
#pragma once

#include <QGroupBox>
#include <functional>

class ClipboardUnavailableDialog;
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
    // The clipboard notice is the window of its slot in the window table,
    // filled only after the panel is made.
    HoldPastePanel(ImagePage& page, std::function<QImage()> floatingClip,
                   ClipboardUnavailableDialog* const& clipboardUnavailableDialogSlot, QWidget* parent);

private:
    void copyToClipboard();
    void loadAsPage();
    void saveAsBitmap();

    ImagePage& page_;
    std::function<QImage()> floatingClip_;
    ClipboardUnavailableDialog* const& clipboardUnavailableDialog_;
    platform::ImageControl* heldPicture = nullptr;
    QMenu* heldPictureMenu = nullptr;
    QToolButton* holdPasteButton = nullptr;
    QToolButton* loadButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* clearButton = nullptr;
};
