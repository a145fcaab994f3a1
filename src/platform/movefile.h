// Moves and copies a file without ever replacing another: an existing target
// refuses the move, and whatever fails, the file is whole at exactly one of
// its two places.
#pragma once

#include <QString>

namespace platform {

enum class MoveResult {
    Moved,
    TargetExists,
    Failed,
};

// A target that is the source itself counts as moved and is left alone.
// Across file systems the file is copied to a temporary name beside the
// target, renamed into place and only then removed from its old place.
MoveResult moveFileNoReplace(const QString& source, const QString& target);

// Copies source to target through a temporary file beside target that takes
// the name only when complete; Moved stands for copied.
MoveResult copyFileNoReplace(const QString& source, const QString& target);

} // namespace platform
