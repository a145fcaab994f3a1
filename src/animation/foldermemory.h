// The folder memory file "dir.fle" shared by the "M" and "MR" buttons.
#pragma once

#include <QString>

// "dir.fle" in the program folder.
QString folderMemoryFile();
// Whether a folder is memorized: every "MR" is enabled exactly then, checked
// each time its window is shown, so an "M" of another window counts at once.
bool folderIsMemorized();

// What "MR" tells the user when the file holds no folder line (it is empty,
// or was cut short).
QString noRememberedFolderMessage(const QString& memoryFile);
