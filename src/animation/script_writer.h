// The Script Writer: writes frame scripts that place foreground pictures over
// a set of backgrounds, and steps through a script line by line, drawing each
// frame in the Preview window.
#pragma once

#include <QWidget>

#include "animation/scriptframe.h"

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
    explicit ScriptWriter(QWidget* parent = nullptr);

    // The window as the main window opens it: the autosaved script, when
    // there is one, is loaded first (not over a script still open on screen).
    void showScript();

    platform::RichEdit* rmemo1 = nullptr; // the script

    // --- Backgrounds and foregrounds ---
    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Load List of files" (backgrounds)
    QLabel* Label1 = nullptr;       // background path
    QCheckBox* CheckBox1 = nullptr; // write the background line
    QListWidget* ListBox2 = nullptr;
    QPushButton* BitBtn2 = nullptr; // "Load List of files" (foregrounds)
    QLabel* Label3 = nullptr;       // foreground path
    QCheckBox* CheckBox2 = nullptr; // write the foreground line
    QCheckBox* CheckBox7 = nullptr; // "Increment Background"
    QCheckBox* CheckBox6 = nullptr; // "Increment Foreground"

    // --- Position, zoom, density, movements ---
    QLineEdit* Edit5 = nullptr; // left
    QLineEdit* Edit6 = nullptr; // top
    QLineEdit* Edit3 = nullptr; // camera zoom percent
    QLineEdit* Edit4 = nullptr; // density percent
    QCheckBox* CheckBox8 = nullptr; // write the position, zoom and density lines
    QComboBox* ComboBox1 = nullptr; // foreground movement
    QLineEdit* Edit1 = nullptr;
    UpDown* UpDown1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QComboBox* ComboBox2 = nullptr; // camera zoom movement
    QLineEdit* Edit2 = nullptr;
    UpDown* UpDown2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QComboBox* ComboBox3 = nullptr; // density movement
    QLineEdit* Edit7 = nullptr;
    UpDown* UpDown3 = nullptr;
    QCheckBox* CheckBox5 = nullptr;

    // --- Commands ---
    QPushButton* BitBtn3 = nullptr;  // "Add Above Frame to Script"
    QPushButton* BitBtn7 = nullptr;  // "Colorize"
    QLabel* Label9 = nullptr;        // "eg:"
    QPushButton* BitBtn6 = nullptr;  // "New"
    QPushButton* BitBtn5 = nullptr;  // "Open Script"
    QPushButton* BitBtn4 = nullptr;  // "Save Script"
    QPushButton* BitBtn8 = nullptr;  // "Done"
    QPushButton* BitBtn9 = nullptr;  // "Cancel"
    QPushButton* BitBtn13 = nullptr; // "Home"
    QPushButton* BitBtn12 = nullptr; // ">>"
    QPushButton* BitBtn10 = nullptr; // "<<"
    QPushButton* BitBtn11 = nullptr; // "Test Frame Positioning"
    QPushButton* Button2 = nullptr;  // "C"
    QLabel* Label14 = nullptr;       // the line last written or interpreted
    QLabel* Label12 = nullptr;       // "LINE:" and the caret's line
    QToolButton* SpeedButton1 = nullptr; // help
    QFrame* Panel1 = nullptr;            // help panel
    QPushButton* Panel1Done = nullptr;   // hides the help panel

    int scriptline = 0; // the line the stepping stands on
    int scriptpos = 0;  // where the line after it starts

    void BitBtn3Click(); // Add Above Frame to Script
    void BitBtn7Click(); // Colorize
    void Label9Click();  // eg:
    void BitBtn1Click(); // load the background list
    void BitBtn2Click(); // load the foreground list
    void ListBox1Click();
    void ListBox2Click();
    void BitBtn6Click(); // New
    void BitBtn5Click(); // Open Script
    void BitBtn4Click(); // Save Script
    void BitBtn8Click(); // Done
    void BitBtn9Click(); // Cancel
    void BitBtn13Click(); // Home
    void BitBtn12Click(); // >>
    void BitBtn10Click(); // <<
    void BitBtn11Click(); // Test Frame Positioning: says so when there is nothing to draw
    void Button2Click();  // C
    void SpeedButton1Click();

    // Asks about a changed script; false when the caller must stop.
    bool checksave();
    // Interprets the line in Label14 and draws; false for an empty script.
    bool do_frame();
    // The same, changing only the controls.
    void do_framesettings();
    void do_frameback();
    void findlineit();
    void UpdateCursorPos();
    // Background, then foreground, each from its label when the file exists.
    void Draw();
    void do_back(const QString& path);
    void do_front(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
