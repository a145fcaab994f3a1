// The "Color Tint" window: tints the page or the floating clip by a
// percentage per channel and a common offset, with a small preview first, and
// cleans off-white pixels out of the page.
#pragma once

#include <QWidget>

class ClipboardUnavailableDialog;
class PageArea;
class PolygonOptionsWindow;
class QCheckBox;
class QImage;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
struct TintSettings;

namespace platform {
class ImageControl;
}

class ColorTintWindow : public QWidget {
    Q_OBJECT
public:
    // The other windows are reached through their slots in the window table,
    // filled only after this window is made.
    ColorTintWindow(PageArea& page, ClipboardUnavailableDialog* const& clipboardUnavailableDialogSlot,
                    PolygonOptionsWindow* const& polygonOptionsSlot, QWidget* parent = nullptr);

    // From now on the tint works on the floating clip, shown in the preview.
    void takeClip(const QImage& clip);
    void showPreview(const QImage& picture);

    void applyTint(int R, int G, int B);
    // The tint shown on a small copy of the page or clip, nothing changed.
    void previewTint(int R, int G, int B);
    void acceptTint();
    void cancelTint();
    void testTint();
    void browseForClip();
    void cleanUpOffWhite();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The picture the tint works on: the clip in clip mode, else the page.
    QImage source() const;
    TintSettings settings(int R, int G, int B) const;

    PageArea& pageArea_;
    ClipboardUnavailableDialog* const& clipboardUnavailableDialog_;
    PolygonOptionsWindow* const& polygonOptions_;
    QSpinBox* redPercentSpin = nullptr;
    QSpinBox* greenPercentSpin = nullptr;
    QSpinBox* bluePercentSpin = nullptr;
    QSpinBox* offsetSpin = nullptr; // also the clean-up level
    platform::ImageControl* previewPicture = nullptr;
    QCheckBox* clipModeCheck = nullptr; // hidden: ticked works on the floating clip
    QProgressBar* tintProgress = nullptr;
    QPushButton* testButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* cleanUpButton = nullptr; // "Clean up off-white pixels from entire page"
};
