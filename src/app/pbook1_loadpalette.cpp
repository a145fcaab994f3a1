// File > Load Bitmap Palette: a bitmap becomes the side panel's colour ribbon.
#include "app/pbook1.h"

#include <QFileInfo>
#include <QFrame>

#include "app/mydialog1.h"
#include "app/windows.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"

// The ribbon is replaced only in the last step, so cancelling, a wrong file type or a failed read
// leaves the present one in place.
void TPbook1::LoadBitmapPalette1Click()
{
    const QString name = platform::ui::getOpenFileName(this, tr("Load Background Bitmap"),
                                                       QStringLiteral("palette2.bmp"),
                                                       QStringLiteral("Windows Bitmap (*.bmp)|*.bmp"));
    if (name.isEmpty())
        return;
    // Only the last suffix counts, in either case: "sky.old.BMP" passes and "sky.bmp.txt" is
    // refused before any reading.
    if (QFileInfo(name).suffix().toUpper() != QLatin1String("BMP")) {
        mydialog1->mbox(tr("Palettes must be in bitmap form."), QString(), QString(), QString(), QString(),
                        Tmydialog1::OkOnly);
        return;
    }
    platform::CodecResult result;
    const QImage picture = platform::readBmp(name, &result);
    if (picture.isNull()) {
        // A null picture is the sign of failure, and result then supplies the reason shown to the
        // user.
        mydialog1->mbox(tr("Cannot read the bitmap"), QFileInfo(name).fileName(), result.message, QString(),
                        QString(), Tmydialog1::OkOnly);
        return;
    }
    Image6->setBitmap(picture);
}
