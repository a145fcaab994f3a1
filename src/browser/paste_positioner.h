// The paste positioner: places and sizes a picture pasted over the image
// browser's picture, and stamps it there.
#pragma once

#include <QImage>
#include <QWidget>

#include "browser/capboxspins.h"

class QCheckBox;
class QPushButton;

class PastePositioner : public QWidget, public CapboxSpins {
    Q_OBJECT
public:
    explicit PastePositioner(QWidget* parent = nullptr);

    QCheckBox* chktransp = nullptr; // "Transparent"
    QCheckBox* chkpasted = nullptr; // hidden: a stamp changed the picture
    QPushButton* BitBtn1 = nullptr; // "Stamp it"
    QPushButton* BitBtn2 = nullptr; // "Done"
    QPushButton* BitBtn3 = nullptr; // "Undo"

    // Shown (or started afresh when open) for the picture just put into the
    // browser's clpmap1: the boxes start at its size, at the picture's corner.
    void startPaste();
    void BitBtn1Click(); // stamp
    void BitBtn2Click(); // done
    void BitBtn3Click(); // undo
    void dosaveclip();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeWindow();
    void beginPaste();
    void placePaste();
    // Where the spin edits' corner lies on the browser picture.
    QPoint pictureCorner() const;

    // The browser picture as it was when the window was shown, for Undo.
    QImage shownPicture_;
};
