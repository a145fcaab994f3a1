#include "app/saveaswrite.h"

#include <QFileInfo>

#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"

bool overwriteConfirmed(QWidget* parent, const QString& name)
{
    return !platform::localPathExists(name)
           || platform::ui::messageBox(parent, QStringLiteral("File Exists Overwrite?"),
                                       QStringLiteral("File Already Exists"), platform::ui::Buttons::YesNo,
                                       platform::ui::Icon::Question)
                  == platform::ui::Answer::Yes;
}

bool writeSaveAsTarget(QWidget* parent, const SaveAsTarget& target, const QImage& bitmap)
{
    switch (target.format) {
    case PageFormat::Jpeg:
        return imageBrowser->saveAsJpeg(target.name);
    case PageFormat::Gif:
        return imageBrowser->saveAsGif(target.name);
    case PageFormat::Bmp:
        break;
    }
    platform::CodecResult result;
    if (platform::writeBmp(bitmap, target.name, &result))
        return true;
    platform::ui::showCannotCreate(parent, target.name, result.message);
    return false;
}
