// The slide show: the selected bitmaps and JPEGs shown one after the other in
// the picture view on the timer, with pause, play, steps and the delay.
#include "browser/image_browser.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "browser/picturefilenames.h"
#include "browser/selectionframe.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/ui/heldstatus.h"
#include "platform/ui/letrun.h"

namespace {

bool isSlide(const QString& path)
{
    const QString ext = upperExtension(path);
    return ext == QLatin1String(".JPG") || ext == QLatin1String(".BMP") || ext == QLatin1String(".JPEG");
}

} // namespace

void ImageBrowser::SpeedButton4Click()
{
    // A contact-sheet run reads the same list.
    if (platform::ui::isBusy())
        return;
    selectPictureView();
    stepback = 0;
    Panel11->hide();
    Image1->show();
    Panel4->show();
    SpeedButton9->setEnabled(false);
    slideshowing = 1;
    clpshape->hide();
    boxstarted = 0;
    boxdragging = 0;
    slideindex = 0;
    stopping = 0;
    ListBox1->clear();
    slideOnShow_.clear();

    const QDir folder(fileListFolder_);
    bool dropped = false;
    for (int i = 0; i < FileListBox1->count(); ++i) {
        QListWidgetItem* item = FileListBox1->item(i);
        if (!item->isSelected())
            continue;
        if (isSlide(item->text())) {
            ListBox1->addItem(QFileInfo(folder.filePath(item->text())).absoluteFilePath());
        } else {
            item->setSelected(false);
            dropped = true;
        }
    }
    if (ListBox1->count() < 2) {
        SpeedButton41Click();
        return;
    }
    Timer1->start();
    for (QToolButton* b : {SpeedButton3, SpeedButton16, SpeedButton17, SpeedButton18, SpeedButton19})
        b->setEnabled(true);
    if (dropped)
        status_->showMessage(QStringLiteral("Only bitmap and jpg files can be shown as slides"));
}

void ImageBrowser::Timer1Timer()
{
    if (SpinEdit1->value() > 0)
        Timer1->setInterval(SpinEdit1->value());
    if (slideindex >= 0 && slideindex < ListBox1->count()) {
        const QString path = ListBox1->item(slideindex)->text();
        slideOnShow_ = path;
        if (!openthefile(path)) {
            status_->showMessage(QStringLiteral("UNABLE TO DISPLAY ") + path);
            SpeedButton3Click();
            Timer1->stop();
            return;
        }
        fitPicture();
    }
    if (++slideindex > ListBox1->count() - 1)
        slideindex = 0;
    platform::ui::letRun();
}

void ImageBrowser::slideStep()
{
    if (!Panel11->isHidden())
        selectPictureView();
    SpeedButton9->setEnabled(true);
    Timer1->stop();
    SpeedButton3->setEnabled(true);
}

void ImageBrowser::showSlide()
{
    const int count = ListBox1->count();
    if (slideindex > count || slideindex < 0)
        slideindex = 0;
    if (slideindex < count) {
        slideOnShow_ = ListBox1->item(slideindex)->text();
        if (openthefile(slideOnShow_))
            fitPicture();
    }
    if (slideindex > count - 1 || slideindex < 0)
        slideindex = 0;
}

void ImageBrowser::SpeedButton16Click()
{
    slideStep();
}

void ImageBrowser::SpeedButton17Click()
{
    if (!Panel11->isHidden())
        selectPictureView();
    SpeedButton9->setEnabled(false);
    stopping = 0;
    Timer1->start();
    slideshowing = 1;
    SpeedButton3->setEnabled(true);
}

void ImageBrowser::SpeedButton18Click()
{
    slideStep();
    if (stepback) {
        ++slideindex;
        showSlide();
        stepback = 0;
    } else {
        showSlide();
    }
    ++slideindex;
}

void ImageBrowser::SpeedButton19Click()
{
    slideStep();
    if (stepback) {
        --slideindex;
        showSlide();
    } else {
        slideindex -= 2;
        showSlide();
        stepback = 1;
    }
}

void ImageBrowser::SpeedButton41Click()
{
    SpeedButton3Click();
    Panel4->hide();
}

void ImageBrowser::SpeedButton9Click()
{
    if (!Panel11->isHidden())
        selectPictureView();
    Panel5->adjustSize();
    Panel5->move(2, Panel4->isHidden() ? Panel2->geometry().bottom() : Panel4->geometry().bottom());
    Panel5->raise();
    Panel5->show();
}

void ImageBrowser::RadioGroup1Click()
{
    static constexpr int kDelays[] = {100, 1000, 2000, 3000, 5000, 10000};
    const int index = RadioGroup1->itemIndex();
    if (index >= 0 && index < int(std::size(kDelays)))
        SpinEdit1->setValue(kDelays[index]);
}
