// Handing a file or folder to the desktop, which opens it with the program
// set up for its kind. The desktop's opener says only when it is done whether
// it found a program, so the answer comes later, on the interface thread.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// Starts the desktop's opener (xdg-open, found on the PATH) on path, without
// waiting. whenRefused runs once the opener has failed: no program for that
// kind, nothing to open it with, or no opener at all. The wait ends with
// context.
void openWithDesktop(const QString& path, QObject* context, std::function<void()> whenRefused);

} // namespace platform
