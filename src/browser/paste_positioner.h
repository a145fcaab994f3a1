// The paste positioner: places and sizes a picture pasted over the image
// browser's picture, and stamps it there.
#pragma once

#include <QImage>
#include <QWidget>

#include "browser/capboxspins.h"

class ImageBrowser;
class InformationDialog;
class QCheckBox;
class QPushButton;

class PastePositioner : public QWidget, private CapboxSpins {
    Q_OBJECT
public:
    // Works on the picture in the browser's view.
    PastePositioner(ImageBrowser* const& browser, InformationDialog* const& information, QWidget* parent = nullptr);

    // Shown (or started afresh when open) for the picture just put into the
    // browser's pastedPicture: the boxes start at its size, at the picture's corner.
    void startPaste();
    void stamp();
    // Offers to save the picture and the clip when a stamp changed the picture.
    void finishPaste();
    // Puts back the picture as it was when the window was shown.
    void undoStamps();
    void saveClip();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ImageBrowser* const& imageBrowser_;
    InformationDialog* const& informationDialog_;
    QCheckBox* transparentBox = nullptr;
    QCheckBox* stampedBox = nullptr; // hidden: a stamp changed the picture
    QPushButton* stampButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* undoButton = nullptr;

    void placeWindow();
    void beginPaste();
    void placePaste();
    // Where the spin edits' corner lies on the browser picture.
    QPoint pictureCorner() const;

    // The browser picture as it was when the window was shown, for Undo.
    QImage shownPicture_;
};
