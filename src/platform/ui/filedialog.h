// The one way the windows ask the user for a file. Normally a Qt file dialog
// is shown; tests cannot drive one, so they prime the answers instead and the
// next calls take them, in order, without showing anything.
//
// An accepted dialog makes the chosen file's folder the process's current
// folder, as the dialogs the windows were written for did: commands that
// later write "in the current folder" rely on it.
#pragma once

#include <QString>

class QWidget;

namespace platform::ui {

struct FileDialogOptions {
    // Added to a chosen name that has no extension ("bmp" or ".bmp").
    QString defaultSuffix;
    // Save dialogs only: ask before an existing file is chosen.
    bool confirmOverwrite = false;
    // Off for the few dialogs that must leave the current folder alone.
    bool changeCurrentFolder = true;
    // In place of defaultSuffix: the first extension of the type the user
    // left selected, so "pic" saved as "JPEG (*.jpg)" becomes "pic.jpg".
    bool suffixOfChosenType = false;
    // Open dialogs: when set, the dialog offers an "Open as read-only" box,
    // and its state is written here when the dialog is accepted.
    bool* readOnly = nullptr;
};

// initialDirOrName is a folder to start in, or a file name (with or without a
// folder) to propose; a name with wildcards only picks the folder.
// filterSpec is "Desc|*.a;*.b|Desc2|*.c"; *filterIndex (1-based, may be null)
// selects the starting filter and receives the one the user left selected.
// Both return the chosen file's absolute path, or an empty string on Cancel.
QString getOpenFileName(QWidget* parent, const QString& title, const QString& initialDirOrName,
                        const QString& filterSpec, int* filterIndex = nullptr,
                        const FileDialogOptions& options = {});
QString getSaveFileName(QWidget* parent, const QString& title, const QString& initialDirOrName,
                        const QString& filterSpec, int* filterIndex = nullptr,
                        const FileDialogOptions& options = {});

// For tests: the next dialog answers with path (an empty path is Cancel) and,
// when filterIndex is not 0, with that filter selected; readOnly is the state
// of its read-only box. Answers queue up.
void primeFileDialog(const QString& path, int filterIndex = 0, bool readOnly = false);
int primedFileDialogCount();
void clearPrimedFileDialogs();

} // namespace platform::ui
