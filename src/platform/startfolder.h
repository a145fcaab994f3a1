// Where a file dialog or a plain save starts when the user has not chosen a
// folder yet.
#pragma once

#include <QString>

namespace platform {

// The process's current folder when the user has chosen it; when it is one
// the user never chose (the file system's root, the program's own folder or
// the executable's) or one that no longer exists, the user's Pictures folder,
// or their home folder when there is none. Absolute, without a trailing "/".
QString userStartFolder();

} // namespace platform
