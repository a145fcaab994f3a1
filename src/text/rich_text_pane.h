// The rich-text pane under the page: a tool bar, a ruler with the paragraph's
// indent markers, the editor and a status line. The tool bar and the ruler
// follow the selection; the pane keeps its document's name and asks before
// its text is replaced or the program ends.
#pragma once

#include <QFrame>

#include "text/textfiledialog.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QStatusBar;
class QToolButton;
class RulerMarker;
class RulerPanel;

namespace platform {
class RichEdit;
}

class RichTextPane : public QFrame {
    Q_OBJECT
public:
    explicit RichTextPane(QWidget* parent);

    platform::RichEdit* editor() const { return richTextEditor; }
    // "Untitled" while the text has no file.
    QString fileName() const { return fileName_; }
    // True when the file was loaded; else the document stays as it was.
    bool openFile(const QString& name);
    // Each returns true when the text was written.
    bool save();
    bool saveAs();
    // Asks about modified text: true to go on, false when the caller must stop
    // (Cancel, or the save did not happen).
    bool askToSaveChanges();
    // Hint text shown at start: the document stays unmodified.
    void showHintFile(const QString& name);
    // The text open and save dialogs, which other text windows share.
    TextFileDialog* fileDialog(TextFileDialog::Kind kind) const;
    // The tool bar, which other parts extend with buttons of their own.
    QWidget* toolBar() const { return textToolBar; }
    // The font size box takes the focus, so the editor shows no caret.
    void moveFocusOffEditor();

private:
    void buildToolBar();
    void buildRuler();
    void buildStatusLine();
    void connectToolBar();
    void setFileName(const QString& name);
    void showModified(bool modified);
    void showCaretPosition();
    void fillFontNames();
    void followSelection();
    void followTextChange();
    void followPasteState();
    void newDocument();
    void openDocument();
    void printDocument();
    void placeMarkers();
    void grabMarker(RulerMarker* marker, int x);
    void dragMarker(RulerMarker* marker, int x);
    void releaseMarker(RulerMarker* marker);

    QWidget* textToolBar = nullptr;
    QToolButton* newTextButton = nullptr;
    QToolButton* openTextButton = nullptr;
    QToolButton* saveTextButton = nullptr;
    QToolButton* printTextButton = nullptr;
    QToolButton* cutTextButton = nullptr;
    QToolButton* copyTextButton = nullptr;
    QToolButton* pasteTextButton = nullptr;
    QToolButton* undoTextButton = nullptr;
    QComboBox* fontNameBox = nullptr;
    QSpinBox* fontSizeBox = nullptr;
    QToolButton* boldButton = nullptr;
    QToolButton* italicButton = nullptr;
    QToolButton* underlineButton = nullptr;
    QToolButton* alignLeftButton = nullptr;
    QToolButton* alignCenterButton = nullptr;
    QToolButton* alignRightButton = nullptr;
    QToolButton* bulletsButton = nullptr;
    RulerPanel* textRuler = nullptr;
    QFrame* rulerLine = nullptr;
    RulerMarker* firstIndentMarker = nullptr;
    RulerMarker* leftIndentMarker = nullptr;
    RulerMarker* rightIndentMarker = nullptr;
    platform::RichEdit* richTextEditor = nullptr;
    QStatusBar* textStatusBar = nullptr;
    QLabel* caretPositionLabel = nullptr;
    QLabel* modifiedLabel = nullptr;
    QLabel* spareStatusLabel = nullptr;
    QLabel* documentNameLabel = nullptr; // the document's name and the program's title
    TextFileDialog* openDialog = nullptr;
    TextFileDialog* saveDialog = nullptr;

    QString fileName_;
    bool followingSelection_ = false; // the tool bar is being set from the selection
    int markerGrabOffset_ = 0;
    bool markerDragging_ = false;
};
