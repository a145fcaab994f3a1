// The folder memory file "dir.fle" shared by the "M" and "MR" buttons.
#pragma once

#include <QString>

// What "MR" tells the user when the file holds no folder line (it is empty,
// or was cut short).
QString noRememberedFolderMessage(const QString& memoryFile);
