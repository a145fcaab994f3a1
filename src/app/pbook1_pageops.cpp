// The commands that reshape the whole page: paste as a new page, resize the
// image or the canvas, flip, mirror and the turn by 90 degrees.
#include "app/pbook1.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryFile>

#include "app/clpform1.h"
#include "app/jpop1.h"
#include "app/pageops/pageops.h"
#include "app/resizeform.h"
#include "app/windows.h"
#include "browser/picform1.h"
#include "paint/form3.h"
#include "paint/pagecleanup.h"
#include "paint/pagetools.h"
#include "platform/imagecontrol.h"
#include "platform/radiogroup.h"
#include "platform/ui/progressstepper.h"

void TPbook1::PasteAsNewPage1Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
    CoolBar1->show();
    if (!checktosave())
        return;
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    // Without a picture on the clipboard the page stays as it was.
    if (!butpasteClick())
        return;
    ptbox1->setBitmap(clpmap1->bitmap().copy());
    setWindowTitle(QStringLiteral("Temp.bmp"));
    initpages();
    Form3->do_tool(5);
    pagemodified = true;
}

namespace {

bool askPageSize()
{
    ResizeForm->chkpic->setChecked(false);
    ResizeForm->checknot->setChecked(true);
    return ResizeForm->exec() == QDialog::Accepted;
}

QSize askedSize()
{
    return {std::max(10, ResizeForm->SpinEdit1->value()), std::max(10, ResizeForm->SpinEdit2->value())};
}

// The page shrunk by the JPEG decoder's scale: written at full quality and
// read back at 1/scale, which averages the pixels as a plain stretch does
// not. The picture buffer, its name and its decode scale are left as they were.
// True when the page was replaced.
bool shrinkThroughJpeg(TPbook1* main, int scale)
{
    QTemporaryFile temporary(main->tempdir1->text() + QStringLiteral("clpcache/resizeXXXXXX.jpg"));
    if (!temporary.open())
        return false;
    temporary.close();
    const QImage storedBuffer = picform1->Image1->bitmap();
    const QString storedName = picform1->curfile;
    const QString storedCaption = picform1->windowTitle();
    const int storedScale = picform1->Scale->currentIndex();
    if (!main->saveJPG(temporary.fileName()))
        return false;
    picform1->Scale->setCurrentIndex(scale == 2 ? 1 : scale == 4 ? 2 : 3);
    const bool read = picform1->openthefile(temporary.fileName());
    picform1->curfile = storedName;
    picform1->setWindowTitle(storedCaption);
    const QImage shrunk = picform1->Image1->bitmap().copy();
    picform1->Image1->setBitmap(storedBuffer);
    picform1->Scale->setCurrentIndex(storedScale);
    if (!read || shrunk.isNull())
        return false;
    main->ptbox1->setBitmap(shrunk);
    cleanoffwhite(8);
    return true;
}

} // namespace

void TPbook1::ResizeImage1Click()
{
    if (askPageSize())
        resize_it();
}

void TPbook1::resize_it()
{
    const QSize size = askedSize();
    bool changed = false;
    if (ResizeForm->RadioGroup2->itemIndex() == 0) {
        const int scale = pageops::jpegShrinkScale(ptbox1->bitmap().size(), size);
        if (scale != 0) {
            jpop1->TrackBar1->setValue(100);
            changed = shrinkThroughJpeg(this, scale);
        }
    }
    jpop1->TrackBar1->setValue(100);
    if (ptbox1->bitmap().size() != size) {
        ptbox1->setBitmap(pageops::stretched(ptbox1->bitmap(), size));
        ptbox1->resize(size);
        ResizeForm->resized = 1;
        changed = true;
    }
    if (changed)
        pagemodified = true;
    initpages();
}

void TPbook1::ResizeCanvas1Click()
{
    Form3->do_tool(5);
    if (!askPageSize())
        return;
    const QRgb newArea = platform::toQRgb(pagetools->canvas.brushColor());
    ptbox1->setBitmap(pageops::canvasResized(ptbox1->bitmap(), askedSize(), newArea));
    pagemodified = true;
    initpages();
    Image2->setBitmap(ptbox1->bitmap().copy());
}

namespace {

// The undo snapshot keeps the page as it was, so Undo brings it back.
void reworkRows(TPbook1* main, QImage (*rework)(const QImage&, const pageops::RowHook&))
{
    const QImage page = main->ptbox1->bitmap();
    if (page.height() < 1)
        return;
    main->Image2->setBitmap(page);
    QImage result;
    {
        platform::ui::ProgressStepper progress(main->bg1, page.height());
        result = rework(page, [&progress](int y) { progress.row(y); });
    }
    main->ptbox1->setBitmap(result);
    main->pagemodified = true;
}

} // namespace

void TPbook1::FlipVertical1Click()
{
    reworkRows(this, &pageops::flipped);
}

void TPbook1::MirrorHorizontal1Click()
{
    reworkRows(this, &pageops::mirrored);
}

void TPbook1::Rotate90Degrees1Click()
{
    const QImage before = ptbox1->bitmap();
    QImage turned;
    {
        platform::ui::ProgressStepper progress(bg1, before.width());
        turned = pageops::turnedRight(before, [&progress](int y) { progress.row(y); });
    }
    ptbox1->setBitmap(turned);
    ptbox1->resize(turned.size());
    initpages();
    // Undo goes back to the page as it was before the turn.
    Image2->setBitmap(before);
    pagemodified = true;
}
