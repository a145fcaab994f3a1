// The two views of the browser and how they switch; the window's show, paint
// and close; stop-all; and the reloads that follow the decode options.
#include "browser/image_browser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "app/preferences_window.h"
#include "app/windows.h"
#include "browser/folderlistbox.h"
#include "browser/picturefilenames.h"
#include "browser/selectionframe.h"
#include "platform/keeponscreen.h"
#include "platform/imagecontrol.h"
#include "platform/memorystatus.h"
#include "platform/programfolder.h"
#include "platform/screenplace.h"
#include "platform/ui/heldstatus.h"
#include "platform/ui/letrun.h"
#include "platform/webview.h"

namespace {

const QColor kCream = QColor(0xFF, 0xFB, 0xF0); // 0xF0FBFF with red in the low byte

void setListColour(QWidget* list, const QColor& colour)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour);
    list->setPalette(palette);
}

} // namespace

void ImageBrowser::applyViewColours(bool pictureView)
{
    const QColor colour = pictureView ? QPalette().color(QPalette::Base) : kCream;
    setListColour(FileListBox1, colour);
    setListColour(DirectoryListBox1, colour);
}

void ImageBrowser::RadioButton2Click()
{
    thereisaproblemhere->setChecked(false);
    Scale->setVisible(RadioButton2->isChecked());
    viewSwitch();
}

void ImageBrowser::RadioButton1Click()
{
    do_openweb(captionFile());
    viewSwitch();
}

void ImageBrowser::viewSwitch()
{
    const bool pictureView = RadioButton2->isChecked();
    applyViewColours(pictureView);
    Panel11->setVisible(!pictureView);
    Image1->setVisible(pictureView);
    C1->setEnabled(!pictureView);
    SpeedButton5->setEnabled(pictureView);
    if (!pictureView) {
        SpeedButton31->setEnabled(true);
        SpeedButton32->setEnabled(true);
    }
    if (pictureView)
        fitPicture();
}

void ImageBrowser::selectPictureView()
{
    if (!RadioButton2->isChecked())
        RadioButton2->setChecked(true); // runs its handler
    else
        RadioButton2Click();
}

void ImageBrowser::showPictureView()
{
    Image1->show();
    Panel11->hide();
    RadioButton2->setChecked(true);
    fitPicture();
}

void ImageBrowser::showWebView()
{
    Image1->hide();
    Panel11->show();
    RadioButton1->setChecked(true);
}

void ImageBrowser::zoomBoxesChanged()
{
    if (zmchk1->isChecked() || zmchk2->isChecked())
        showPictureView();
    else
        showWebView();
}

void ImageBrowser::SpeedButton36Click()
{
    const QString file = captionFile();
    if (QFileInfo(file).isFile())
        openthefile(file);
    if (zmchk1->isChecked() || zmchk2->isChecked()) {
        showPictureView();
    } else if (RadioButton1->isChecked()) {
        RadioButton1Click();
    } else {
        RadioButton1->setChecked(true); // its handler writes and shows the page
    }
}

void ImageBrowser::ScaleClick()
{
    SetJPEGOptions();
    const QString chosen = Label1->text();
    if (slideshowing) {
        if (QFileInfo(slideOnShow_).isFile())
            openthefile(slideOnShow_);
    } else if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) {
        openthefile(chosen);
        selectPictureView();
    } else if (listindex < 1) {
        const QString file = captionFile();
        if (QFileInfo(file).isFile()) {
            const bool webMode = RadioButton1->isChecked();
            openthefile(file);
            if (webMode)
                selectPictureView();
        }
    } else if (QFileInfo(selectedFileListFile()).isFile()) {
        openthefile(QString());
        selectPictureView();
    }
    fitPicture();
}

void ImageBrowser::Scalebg()
{
    const QString chosen = Label1->text();
    if (!QFileInfo(chosen).isFile())
        return;
    openthefile(chosen);
    const QString temporary = platform::programFolder() + QStringLiteral("clpcache/$Temp$.jpg");
    if (!savejpg(temporary))
        return;
    Scale->setCurrentIndex(1);
    openthefile(temporary);
    setWindowTitle(QStringLiteral("Temp.bmp"));
    fitPicture();
}

void ImageBrowser::SpeedButton38Click()
{
    SpeedButton9->setEnabled(true);
    slideshowing = 0;
    cnvtbit();
    Timer1->stop();
    ListBox1->clear();
    ListBox2->clear();
    // With the slide list gone, nothing is left for these to show.
    for (QToolButton* b : {SpeedButton3, SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19})
        b->setEnabled(false);
    slideindex = 0;
    stopping = 1;
    WebBrowser1->stop();
    platform::ui::letRun();
}

void ImageBrowser::SpeedButton3Click()
{
    SpeedButton38Click();
    if (!Panel11->isHidden())
        selectPictureView();
}

void ImageBrowser::fitPicture()
{
    const QSize size = Image1->bitmap().size();
    Image1->setGeometry(QRect(QPoint(0, 0), size));
    if (QWidget* sheet = ScrollBox1->widget())
        sheet->resize(size.expandedTo(QSize(1, 1)));
}

QString ImageBrowser::captionFile() const
{
    const QString caption = windowTitle();
    return caption == captionShown_ ? captionSource_ : caption;
}

void ImageBrowser::recordCaptionFile(const QString& caption, const QString& file)
{
    captionShown_ = caption;
    captionSource_ = file;
}

void ImageBrowser::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only now has the layout given the window its real size; later shows
    // keep the place the user gave it.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(this);
        // Centred, but still off the menus and tool bars of the windows shown.
        platform::bringOnScreen(this);
    }
    FormShow();
}

void ImageBrowser::FormShow()
{
    boxstarted = 0;
    previewwidth = preferencesWindow->previewWidthField->value();
    thumbwidth = preferencesWindow->thumbnailWidthField->value();
    stopping = 0;
    const QString drive = DriveComboBox1->currentText();
    if (!DirectoryListBox1->directory().startsWith(drive))
        DirectoryListBox1->setDirectory(drive);
    databaseStateChanged();
    setFileListFolder(DirectoryListBox1->directory());
    SetJPEGOptions();
    Panel11->show();
    if (thereisaproblemhere->isChecked())
        selectPictureView();
}

void ImageBrowser::showMemoryStatus()
{
    const std::optional<platform::MemoryStatus> memory = platform::memoryStatus();
    if (!memory)
        return;
    const QString text = QStringLiteral("Total physical memory available:") +
                         QLocale(QLocale::English).toString(memory->totalKb) + QStringLiteral(" KB") +
                         QString(5, QLatin1Char(' ')) + QStringLiteral("memory in use: ") +
                         QStringLiteral("%1 %").arg(memory->loadPercent);
    status_->showStanding(text);
}

void ImageBrowser::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    showMemoryStatus();
    C1->setEnabled(RadioButton1->isChecked());
}

void ImageBrowser::closeEvent(QCloseEvent* event)
{
    SpeedButton38Click();
    SpeedButton3Click();
    Timer1->stop();
    ListBox1->clear();
    ListBox2->clear();
    SpeedButton3->setEnabled(false);
    slideindex = 0;
    stopping = 1;
    platform::ui::letRun();
    event->accept();
}

void ImageBrowser::gobrowser(const QString& address)
{
    WebBrowser1->navigate(address);
}

void ImageBrowser::startbrow()
{
    Panel11->show();
    WebBrowser1->navigateWhenShown(startpage);
}

void ImageBrowser::SpeedButton24Click()
{
    // The folder opens in a window of the desktop's own file manager.
    QDesktopServices::openUrl(QUrl::fromLocalFile(DirectoryListBox1->directory() + QLatin1Char('/')));
}
