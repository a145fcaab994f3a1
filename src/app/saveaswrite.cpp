/*
 * Asks before a stored file is replaced, and writes a picture in the format its target names.
 * writeSaveAsTarget does not call overwriteConfirmed, so a caller who wants the question asks it
 * first. JPEG and GIF go to their own savers, whose answer is returned unchanged.
 */
#include "app/saveaswrite.h"

#include <QFileInfo>

#include "app/picturesaving.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/messagebox.h"
#include "platform/localfiles.h"

bool overwriteConfirmed(QWidget* parent, const QString& name)
{
    // The test stops at a new name, so the question appears only for an existing one.
    return !platform::localPathExists(name)
           || platform::ui::messageBox(parent, QStringLiteral("File Exists Overwrite?"),
                                       QStringLiteral("File Already Exists"), platform::ui::Buttons::YesNo,
                                       platform::ui::Icon::Question)
                  == platform::ui::Answer::Yes;
}

bool writeSaveAsTarget(JpegQualityDialog& quality, QWidget* parent, const SaveAsTarget& target, const QImage& picture)
{
    switch (target.format) {
    case PageFormat::Jpeg:
        return saveJpegAskingQuality(quality, parent, picture, target.name);
    case PageFormat::Gif:
        return saveOneFrameGif(parent, picture, target.name);
    case PageFormat::Bmp:
        break;
    }
    platform::CodecResult result;
    if (platform::writeBmp(picture, target.name, &result))
        return true;
    platform::ui::showCannotCreate(parent, target.name, result.message);
    return false;
}
