// The program folder: where the program keeps its data files ("bin/...",
// "clpcache", "User manual"). The executable's folder, unless QUILLMOOR_HOME
// names another one (tests use that for a throw-away folder).
#pragma once

#include <QString>

namespace platform {

// Absolute path with a trailing "/".
QString programFolder();

} // namespace platform
