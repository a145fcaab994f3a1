// The save dialogs' type choice forces the extension: a name saved with the
// JPEG filter ends in ".jpg", with the GIF filter in ".gif".
#pragma once

#include <QString>

#include "platform/ui/filedialog.h"

struct ForcedSaveName {
    QString name;
    QString extension; // upper case, with the dot: ".BMP", ".JPG", ".GIF", ...
};

// filterIndex is the 1-based index of "Bitmap|JPEG|GIF"; with 2 or 3 a name
// not already of that type gets the extension appended.
ForcedSaveName forceSaveExtension(const QString& name, int filterIndex);

// The options of those dialogs: a name typed without an extension takes the
// chosen type's, "pic" with the JPEG filter -> "pic.jpg", so the forcing above
// never doubles it.
platform::ui::FileDialogOptions pictureSaveOptions(bool confirmOverwrite);
