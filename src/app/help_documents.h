// The help documents of the program folder's manual folder, opened by every
// window's help commands.
#pragma once

#include <QString>

class MainFrame;

// The manual folder, with its closing slash.
QString manualFolder();
QString manualFile(const QString& name);

// A help document of the manual folder, opened with the desktop's own program;
// the contents page when no name is given. A message says when it is missing,
// or when the desktop had no program to show it.
void showHelpDocument(MainFrame& frame, const QString& name = QString());
