/*
 * Compares a name's last suffix, in upper case, with the type the filter demands, and appends the
 * missing extension rather than replacing the old one.
 */
#include "app/saveextension.h"

#include <QFileInfo>

ForcedSaveName forceSaveExtension(const QString& name, int filterIndex)
{
    const QString suffix = QFileInfo(name).suffix();
    ForcedSaveName forced{name, suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toUpper()};
    const auto force = [&forced](const char* lower, const char* upper) {
        // With the JPEG filter pic.JPG stays as it is, while pic.bmp becomes pic.bmp.jpg and
        // pic.jpeg becomes pic.jpeg.jpg.
        if (forced.extension != QLatin1String(upper)) {
            forced.name += QLatin1String(lower);
            forced.extension = QLatin1String(upper);
        }
    };
    if (filterIndex == 2)
        force(".jpg", ".JPG");
    else if (filterIndex == 3)
        force(".gif", ".GIF");
    return forced;
}

platform::ui::FileDialogOptions pictureSaveOptions(bool confirmOverwrite)
{
    platform::ui::FileDialogOptions options;
    options.confirmOverwrite = confirmOverwrite;
    options.suffixOfChosenType = true;
    return options;
}
