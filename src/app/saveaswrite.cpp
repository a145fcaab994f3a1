#include "app/saveaswrite.h"

#include <QFileInfo>

#include "app/windows.h"
#include "browser/picform1.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/messagebox.h"

bool overwriteConfirmed(QWidget* parent, const QString& name)
{
    return !QFileInfo::exists(name)
           || platform::ui::messageBox(parent, QStringLiteral("File Exists Overwrite?"),
                                       QStringLiteral("File Already Exists"), platform::ui::Buttons::YesNo,
                                       platform::ui::Icon::Question)
                  == platform::ui::Answer::Yes;
}

void showCannotCreate(QWidget* parent, const QString& name)
{
    platform::ui::messageBox(parent, QStringLiteral("Cannot create file \"%1\".").arg(name), QStringLiteral("Error"),
                             platform::ui::Buttons::Ok, platform::ui::Icon::Error);
}

bool writeSaveAsTarget(QWidget* parent, const SaveAsTarget& target, const QImage& bitmap)
{
    switch (target.format) {
    case PageFormat::Jpeg:
        return picform1->saveasjpg(target.name);
    case PageFormat::Gif:
        return picform1->saveasgif(target.name);
    case PageFormat::Bmp:
        break;
    }
    if (platform::writeBmp(bitmap, target.name))
        return true;
    showCannotCreate(parent, target.name);
    return false;
}
