// The main window as the other windows see it: the few things they ask of the
// frame around the page. The windows that ask are handed it when they are
// made, so none of them depends on how the frame is built.
#pragma once

#include <QList>
#include <QSize>

#include "platform/raster/tcolor.h"
#include "text/textfiledialog.h"

class QImage;
class QString;
class QWidget;

class MainFrame {
public:
    // The frame's own window: a parent for messages, a place to raise or
    // to put other windows beside.
    virtual QWidget* frameWindow() = 0;

    virtual void showPaintTab() = 0;
    virtual void showSidePanel() = 0;

    // Opening pictures and documents.
    virtual bool openPictureWithDialog() = 0; // true when a picture was loaded into the page
    virtual void pasteAsNewPage() = 0;
    virtual void pasteToFile() = 0;
    virtual void showWorkgroupTab() = 0;
    virtual void openContentsPage() = 0;
    virtual void openMoviesPage() = 0;
    // The text open and save dialogs, shared with the Script Writer.
    virtual TextFileDialog* textFileDialog(TextFileDialog::Kind kind) const = 0;
    // A font tag just written, shown in the Text tab's tag panel.
    virtual void showFontTag(const QString& text) = 0;

    // The colour bar and colour panel beside the page.
    virtual int colorBarTop() const = 0; // on the screen
    virtual void showColorPanel() = 0;
    virtual void showPalette(const QImage& palette) = 0;
    virtual void showColorDisplayButton() = 0;

    // What a new tool asks of the frame's parts around the page.
    virtual void hidePastePanel() = 0;
    virtual void leaveZoomView() = 0;
    virtual void dropUnplacedZoomSpot() = 0;
    virtual void prepareMoversForTool() = 0;
    // Choosing a tool leaves the holders' paste page: its Edit menu item goes unticked.
    virtual void untickHoldersItem() = 0;

    // The Preferences' choices.
    virtual void showUtilityPictures() = 0;
    virtual void enableUtilityItem(int utility) = 0;
    virtual void forgetManualLinks() = 0;
    virtual void applyDesktopTheme() = 0;
    // The palette timer runs while the low-colour preference is on.
    virtual void setLowColourPalette(bool on) = 0;

protected:
    ~MainFrame() = default;
};
