// File > Load Bitmap Palette: a bitmap becomes the side panel's colour ribbon.
#include "app/main_window.h"

#include <QFileInfo>
#include <QFrame>

#include "app/information_dialog.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"

// The ribbon changes only at the last step: a cancelled dialog, a wrong suffix or an unreadable
// file returns before showPalette().
void MainWindow::loadBitmapPalette()
{
    const QString name = platform::ui::getOpenFileName(this, tr("Load Background Bitmap"),
                                                       QStringLiteral("palette2.bmp"),
                                                       QStringLiteral("Windows Bitmap (*.bmp)|*.bmp"));
    if (name.isEmpty())
        return;
    // Only the text after the last dot counts, and in either case: "sky.bmp" and "SKY.BMP" pass,
    // while "sky.bmp.png" is refused.
    if (QFileInfo(name).suffix().toUpper() != QLatin1String("BMP")) {
        windows_.informationDialog->mbox(tr("Palettes must be in bitmap form."), QString(), QString(), QString(), QString(),
                        InformationDialog::OkOnly);
        return;
    }
    platform::CodecResult result;
    const QImage picture = platform::readBmp(name, &result);
    // A null image is the sign of a failed read; result.message then supplies the detail line.
    if (picture.isNull()) {
        windows_.informationDialog->mbox(tr("Cannot read the bitmap"), QFileInfo(name).fileName(), result.message, QString(),
                        QString(), InformationDialog::OkOnly);
        return;
    }
    showPalette(picture);
}
