// Contact sheets of the selected files: shown one by one in the picture view
// and offered for saving.
#include "browser/image_browser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "browser/contactsheets.h"
#include "browser/picturefilenames.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/letrun.h"
#include "platform/ui/messagebox.h"

using platform::ui::Answer;

bool ImageBrowser::saveContactSheet()
{
    platform::ui::FileDialogOptions options;
    options.confirmOverwrite = false; // asked below, once
    int filter = 2;
    const QString name = platform::ui::getSaveFileName(
        this, QString(), QStringLiteral("*.jpg"), QStringLiteral("Bitmap (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg|GIF (*.gif)|*.gif"),
        &filter, options);
    if (name.isEmpty())
        return false;
    if (QFileInfo::exists(name) &&
        platform::ui::confirm(this, QStringLiteral("OK to overwrite %1").arg(name), platform::ui::Buttons::YesNo) !=
            Answer::Yes)
        return false;
    const QString ext = upperExtension(name);
    if (ext == QLatin1String(".JPG"))
        saveasjpg(name);
    else if (ext == QLatin1String(".JPEG"))
        savejpg(name);
    else if (ext == QLatin1String(".GIF"))
        saveasgif(name);
    else if (platform::CodecResult result; !platform::writeBmp(Image1->bitmap(), name, &result))
        platform::ui::showCannotCreate(this, name, result.message);
    return true;
}

void ImageBrowser::makethumbs()
{
    if (platform::ui::isBusy())
        return;
    // The slide show reads the same list.
    if (Timer1->isActive() || slideshowing)
        SpeedButton41Click();
    const platform::ui::BusyGuard busy;
    const bool slidePanelShown = !Panel4->isHidden();
    Panel4->show(); // it holds the stop button
    SpeedButton3->setEnabled(true);
    stopping = 0;

    if (FileListBox1->count() > 0) {
        Scale->setCurrentIndex(0);
        ListBox1->clear();
        const QDir folder(fileListFolder_);
        for (int i = 0; i < FileListBox1->count(); ++i)
            if (FileListBox1->item(i)->isSelected())
                ListBox1->addItem(QFileInfo(folder.filePath(FileListBox1->item(i)->text())).absoluteFilePath());
        QStringList paths;
        for (int i = 0; i < ListBox1->count(); ++i)
            paths << ListBox1->item(i)->text();

        fillContactSheets(
            paths,
            [this] {
                platform::ui::letRun();
                return stopping == 0;
            },
            [this](const QImage& sheet) {
                setPicture(sheet);
                switch (platform::ui::confirm(this, QStringLiteral("Save Thumbnails?"))) {
                case Answer::Yes:
                    return saveContactSheet();
                case Answer::No:
                    return true;
                default:
                    return false;
                }
            });
    }
    ListBox1->clear();
    SpeedButton3->setEnabled(false);
    Panel4->setVisible(slidePanelShown);
}

void ImageBrowser::humbnailintoimageswithfilenames1Click()
{
    RadioButton2->setChecked(true);
    RadioButton2Click();
    makethumbs();
}
