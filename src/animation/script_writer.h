// The Script Writer: writes frame scripts that place foreground pictures over
// a set of backgrounds, and steps through a script line by line, drawing each
// frame in the Preview window.
#pragma once

#include <QWidget>

#include "animation/scriptframe.h"

class AnimationManager;
class ImageBrowser;
class MainFrame;
class PreviewWindow;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class UpDown;

namespace platform {
class RichEdit;
}

class ScriptWriter : public QWidget {
    Q_OBJECT
public:
    // Frames are drawn in the Preview window; the frame's text dialogs and the
    // Animation Manager's play-list dialog are shared; a faded foreground
    // passes through the image browser's picture buffer.
    ScriptWriter(MainFrame& frame, PreviewWindow* const& preview, ImageBrowser* const& browser,
                 AnimationManager* const& manager, QWidget* parent = nullptr);

    // The window as the main window opens it: the autosaved script, when
    // there is one, is loaded first (not over a script still open on screen).
    void showScript();

    int stepLine = 0;      // the line the stepping stands on
    int nextLineStart = 0; // where the line after it starts

    void addFrameToScript();
    void colorize();
    void showExample();
    void loadBackgrounds(); // the background list
    void loadForegrounds(); // the foreground list
    void chooseBackground();
    void chooseForeground();
    void newScript();
    void openScript();
    void save();
    void done();
    void cancel();
    void goHome();            // interprets the first line
    void interpretNextLine();
    void backToFrameStart();
    void testFramePositioning(); // says so when there is nothing to draw
    void centreForeground();
    void showHelp();

    // Asks about a changed script; false when the caller must stop.
    bool askToSaveChanges();
    // Interprets the line in currentLineLabel and draws; false for an empty script.
    bool interpretLineAndDraw();
    // The same, changing only the controls.
    void interpretLineSettings();
    void findFrameStart();
    void selectStepLine();
    void showCaretLine();
    // Background, then foreground, each from its label when the file exists.
    void drawFromControls();
    void drawBackground(const QString& path);
    void drawForegroundFromControls(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainFrame& mainFrame_;
    PreviewWindow* const& previewWindow_;
    ImageBrowser* const& imageBrowser_;
    AnimationManager* const& animationManager_;

    platform::RichEdit* scriptEdit = nullptr;

    // --- Backgrounds and foregrounds ---
    QListWidget* backgroundList = nullptr;
    QPushButton* loadBackgroundsButton = nullptr;
    QLabel* backgroundPathLabel = nullptr;
    QCheckBox* writeBackgroundCheck = nullptr; // write the background line
    QListWidget* foregroundList = nullptr;
    QPushButton* loadForegroundsButton = nullptr;
    QLabel* foregroundPathLabel = nullptr;
    QCheckBox* writeForegroundCheck = nullptr; // write the foreground line
    QCheckBox* incrementBackgroundCheck = nullptr;
    QCheckBox* incrementForegroundCheck = nullptr;

    // --- Position, zoom, density, movements ---
    QLineEdit* leftEdit = nullptr;
    QLineEdit* topEdit = nullptr;
    QLineEdit* zoomEdit = nullptr;    // camera zoom percent
    QLineEdit* densityEdit = nullptr; // density percent
    QCheckBox* writePositionCheck = nullptr; // write the position, zoom and density lines
    QComboBox* movementCombo = nullptr;      // foreground movement
    QLineEdit* movementStepEdit = nullptr;
    UpDown* movementStepArrows = nullptr;
    QCheckBox* writeMovementCheck = nullptr;
    QComboBox* zoomMovementCombo = nullptr; // camera zoom movement
    QLineEdit* zoomStepEdit = nullptr;
    UpDown* zoomStepArrows = nullptr;
    QCheckBox* writeZoomMovementCheck = nullptr;
    QComboBox* densityMovementCombo = nullptr;
    QLineEdit* densityStepEdit = nullptr;
    UpDown* densityStepArrows = nullptr;
    QCheckBox* writeDensityMovementCheck = nullptr;

    // --- Commands ---
    QPushButton* addFrameButton = nullptr;   // "Add Above Frame to Script"
    QPushButton* colorizeButton = nullptr;
    QLabel* exampleLabel = nullptr;          // "eg:"
    QPushButton* newButton = nullptr;
    QPushButton* openScriptButton = nullptr;
    QPushButton* saveScriptButton = nullptr;
    QPushButton* doneButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* homeButton = nullptr;
    QPushButton* nextLineButton = nullptr;   // ">>"
    QPushButton* frameStartButton = nullptr; // "<<"
    QPushButton* testFrameButton = nullptr;  // "Test Frame Positioning"
    QPushButton* centreButton = nullptr;     // "C"
    QLabel* currentLineLabel = nullptr;      // the line last written or interpreted
    QLabel* caretLineLabel = nullptr;        // "LINE:" and the caret's line
    QToolButton* helpButton = nullptr;
    QFrame* helpPanel = nullptr;
    QPushButton* helpDoneButton = nullptr;

    void buildControls();
    QWidget* buildFilesSide();
    QWidget* buildFrameSide();
    QWidget* buildScriptSide();
    void buildHelpPanel();

    ScriptFrame frameFromControls() const;
    void showFrame(const ScriptFrame& frame);
    void interpret(bool drawing);
    void drawFrame(ScriptFrame& frame);
    void drawForeground(const QString& path, ScriptFrame& frame);
    bool loadList(QListWidget* list);
    void increment(QListWidget* list, QLabel* label);
    bool saveScript();
    void clearScript();
    void writeExample(); // the example script, coloured, in place of the script
    void appendLine(const QString& line);
    int lineCount() const;
    QString lineText(int index) const;
    void selectLine(int index);
    void pictureError(const QString& path, const QString& reason);

    bool quiet_ = false; // the stepping controls show no errors
};
