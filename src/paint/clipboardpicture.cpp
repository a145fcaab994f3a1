/*
 * Reads the clipboard's picture for a caller, reporting failure in a message box, and shows a
 * separate notice through a dialog the caller owns.
 */
#include "paint/clipboardpicture.h"

#include <QLabel>
#include <QObject>

#include "app/clipboard_unavailable_dialog.h"

#include "platform/clipboard.h"
#include "platform/ui/messagebox.h"

// Returns false once the user has been told; picture is assigned only on success, so a caller's
// image survives a failure.
bool clipboardPictureOrError(QWidget* parent, QImage& picture)
{
    const platform::ClipboardBitmap read = platform::readClipboardBitmap();
    if (read.status != platform::ClipboardBitmap::Status::Ok) {
        platform::ui::messageBox(parent, QObject::tr("Unsupported clipboard format"), QObject::tr("Error"),
                                 platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        return false;
    }
    picture = read.bitmap;
    return true;
}

void clipboardEmptyNotice(ClipboardUnavailableDialog& dialog)
{
    dialog.setMessage(QStringLiteral("Clipboard Not Available or Empty"));
    dialog.show();
}
