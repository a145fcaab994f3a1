// The Animation Transfer tab: a copy of the page saved as numbered frames by
// button or by drag and drop, or given back to the page.
#include "app/main_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "animation/animation_manager.h"
#include "animation/framename.h"
#include "animation/imagedrag.h"
#include "animation/frame_creator.h"
#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "app/updown.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/flowlayout.h"

using platform::ui::named;

namespace {

// The program reads a picture by its extension, so each frame is written in
// the format its name promises.
bool writeFrameFile(const QImage& frame, const QString& name)
{
    // Compared in lower case, so PIC.JPG is written as JPEG. A name with any other ending, or
    // none, falls through to the bitmap writer.
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) {
        // saveAsJpeg takes just a name, so the frame has to be put into the browser's picture box
        // first. The picture that was shown there is replaced.
        imageBrowser->pictureBox->setBitmap(frame);
        return imageBrowser->saveAsJpeg(name);
    }
    if (ext == QLatin1String("gif")) {
        imageBrowser->pictureBox->setBitmap(frame);
        return imageBrowser->saveAsGif(name);
    }
    if (platform::writeBmp(frame, name))
        return true;
    // Only the bitmap branch reports a failure here; the two branches above hand back the
    // browser's own result.
    informationDialog->mbox(QStringLiteral("Unable to write to file"), name, QString(), QString(), QString(),
                    InformationDialog::OkOnly);
    return false;
}

// Wrapping lets the text fit the side panel, which is at most 220 wide.
QLabel* caption(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Builds the tab in two columns: the buttons over the held copy, and the save panel, which starts
// hidden. dragimage1 holds the copy that the buttons save, send on or give back, so it is the
// state the handlers below share.
void MainWindow::buildTransferTab()
{
    auto* row = new QHBoxLayout(TabSheet2);
    row->setContentsMargins(10, 10, 10, 10);
    auto* left = new QVBoxLayout;
    row->addLayout(left, 1);

    auto* buttons = new QWidget(TabSheet2);
    auto* flow = new platform::ui::FlowLayout(buttons);
    left->addWidget(buttons);
    BitBtn44 = speedButton(buttons, "BitBtn44", QStringLiteral(">>"), QStringLiteral("Get Image From Paint"));
    BitBtn47 = speedButton(buttons, "BitBtn47", QStringLiteral("<<"),
                           QStringLiteral("Load Back into Paint to re-edit if desired"));
    BitBtn50 = speedButton(buttons, "BitBtn50", QStringLiteral("  ==>"), QStringLiteral("Send to Animation Creation"));
    danbut1 = speedButton(buttons, "danbut1", QStringLiteral("Save"), QStringLiteral("Save as numbered file"));
    // Nothing can be saved until BitBtn44Click has taken a copy, which enables the button.
    danbut1->setEnabled(false);
    BitBtn37 = speedButton(buttons, "BitBtn37", QStringLiteral("Preview"));
    BitBtn35 = speedButton(buttons, "BitBtn35", QStringLiteral("Save Panel"), QStringLiteral("Show or hide the save panel"));
    for (QToolButton* button : {BitBtn44, BitBtn47, BitBtn50, danbut1, BitBtn37, BitBtn35}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        flow->addWidget(button);
    }

    dragimage1 = named(new ImageDragSource(TabSheet2), "dragimage1");
    dragimage1->setStretch(true);
    dragimage1->setToolTip(QStringLiteral("Drag Image From Here to Animation Manager Save Drop Site"));
    dragimage1->setMinimumSize(160, 120);
    left->addWidget(dragimage1, 1);

    Panel16 = panel(TabSheet2, "Panel16");
    Panel16->setMinimumWidth(170);
    Panel16->setMaximumWidth(220);
    auto* side = new QVBoxLayout(Panel16);
    side->addWidget(caption(Panel16, "Drag image at left here to save"));
    // The two drop sites differ in what they do with a picture: Image3 saves it as a frame, Image1
    // puts it on the page.
    Image3 = named(new ImageDropSite(Panel16), "Image3");
    Image3->setStretch(true);
    Image3->setMinimumSize(150, 110);
    side->addWidget(Image3, 1);
    SavedWidthLabel = named(new QLabel(QStringLiteral("Width"), Panel16), "SavedWidthLabel");
    SavedHeightLabel = named(new QLabel(QStringLiteral("Height"), Panel16), "SavedHeightLabel");
    side->addWidget(SavedWidthLabel);
    side->addWidget(SavedHeightLabel);
    Edit3 = named(new QLineEdit(QStringLiteral("MyAnimation"), Panel16), "Edit3");
    side->addWidget(Edit3);
    auto* number = new QHBoxLayout;
    Edit7 = named(new QLineEdit(QStringLiteral("0"), Panel16), "Edit7");
    UpDown4 = named(new UpDown(Edit7, 10000, Panel16), "UpDown4");
    number->addWidget(Edit7, 1);
    number->addWidget(UpDown4);
    side->addLayout(number);
    SpinEdit7 = named(new QSpinBox(Panel16), "SpinEdit7");
    SpinEdit7->setRange(0, 10000);
    // The hidden spin box holds the number used in file names, while Edit7 is the box the user
    // sees. Edit7Change carries typed numbers over, and saveTransferFrame carries the advanced
    // number back.
    SpinEdit7->hide();
    side->addWidget(caption(Panel16, "Drag here to load back into main"));
    Image1 = named(new ImageDropSite(Panel16), "Image1");
    Image1->setMinimumSize(150, 110);
    side->addWidget(Image1, 1);
    Panel16->hide();
    row->addWidget(Panel16);

    connect(BitBtn44, &QToolButton::clicked, this, &MainWindow::BitBtn44Click);
    connect(BitBtn47, &QToolButton::clicked, this, &MainWindow::BitBtn47Click);
    connect(BitBtn50, &QToolButton::clicked, this, &MainWindow::BitBtn50Click);
    connect(danbut1, &QToolButton::clicked, this, &MainWindow::danbut1Click);
    connect(BitBtn37, &QToolButton::clicked, this, [] { animationManager->show(); });
    // isHidden asks about the panel's own state. isVisible would also be false while a parent is
    // hidden, and could not tell the two cases apart.
    connect(BitBtn35, &QToolButton::clicked, this, [this] { Panel16->setVisible(Panel16->isHidden()); });
    // Connected after the starting text is set, so building the tab does not run the handler.
    connect(Edit7, &QLineEdit::textChanged, this, &MainWindow::Edit7Change);
    connect(Image3, &ImageDropSite::imageDropped, this, &MainWindow::Image3DragDrop);
    connect(Image1, &ImageDropSite::imageDropped, this, &MainWindow::Image1DragDrop);
}

// copy() makes separate pixels, so further drawing on the page leaves the held picture as it was
// taken.
void MainWindow::BitBtn44Click()
{
    dragimage1->setBitmap(ptbox1->bitmap().copy());
    danbut1->setEnabled(true);
}

// The frame creator gets pixels of its own, so work done there does not reach back into the held
// copy.
void MainWindow::BitBtn50Click()
{
    frameCreator->workingImage->setBitmap(dragimage1->bitmap().copy());
    frameCreator->show();
}

void MainWindow::BitBtn47Click()
{
    // Without a copy taken there is nothing to give back; an empty picture
    // must not replace the page.
    if (dragimage1->bitmap().isNull() || !checktosave())
        return;
    // A fresh copy again: the page can then be edited while dragimage1 keeps the picture for
    // another save.
    ptbox1->setBitmap(dragimage1->bitmap().copy());
    setWindowTitle(QStringLiteral("temp.bmp"));
    initpages();
    PageControl1->setCurrentWidget(TabSheet1);
}

// Keeps the visible text and the hidden counter on one number from 0 to 10000. A value of 12000
// becomes 10000 in both places.
void MainWindow::Edit7Change()
{
    int value = 0;
    QString checked;
    checkspin(Edit7->text(), value, checked);
    value = std::clamp(value, 0, 10000);
    SpinEdit7->setValue(value);
    const QString text = QString::number(value);
    // Setting the text calls this handler again. The second pass finds the text already equal and
    // stops; without the comparison the rewrite would not be tied to a real difference.
    if (Edit7->text() != text)
        Edit7->setText(text);
}

// The panel is opened first because the saved picture and its size are shown there. This way of
// saving also points the animation manager at the chosen folder, which a drop on Image3 does not.
void MainWindow::danbut1Click()
{
    Panel16->show();
    saveTransferFrame(dragimage1->bitmap(), true);
}

void MainWindow::Image3DragDrop(const QImage& image)
{
    saveTransferFrame(image, false);
}

// The question about unsaved work comes before the page is touched; a refusal leaves page and
// title alone. Unlike BitBtn47Click, this stays on the present tab.
void MainWindow::Image1DragDrop(const QImage& image)
{
    if (!checktosave())
        return;
    ptbox1->setBitmap(image);
    setWindowTitle(QStringLiteral("temp.bmp"));
    initpages();
}

// Asks for a name, shows the picture in the panel, writes it and only then advances the counter.
// managerFollows decides whether the animation manager moves to the folder chosen. A cancelled
// dialog returns false before anything but the stretch setting of Image3 has changed.
bool MainWindow::saveTransferFrame(const QImage& source, bool managerFollows)
{
    Image3->setStretch(true);
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("bmp");
    options.confirmOverwrite = true;
    // The proposed name joins the series text and the present number. The user may change it
    // freely, and the ending picked decides the format in writeFrameFile.
    const QString name = platform::ui::getSaveFileName(
        this, tr("Save Frame"), Edit3->text() + frameFileName(SpinEdit7->value()),
        QStringLiteral("Bitmaps (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif"), nullptr, options);
    if (name.isEmpty())
        return false;
    if (managerFollows)
        animationManager->setDirectory(QFileInfo(name).absolutePath());
    // The panel is filled before the write, so after a failure it shows the picture that could not
    // be saved, while the number stays free for another try.
    Image3->setBitmap(source.copy());
    SavedWidthLabel->setText(QStringLiteral("Width: %1").arg(source.width()));
    SavedHeightLabel->setText(QStringLiteral("Height: %1").arg(source.height()));
    if (!writeFrameFile(Image3->bitmap(), name))
        return false;
    // The spin box stops at its upper limit of 10000.
    SpinEdit7->setValue(SpinEdit7->value() + 1);
    // The box follows, so the next edit of it cannot rewind the counter.
    Edit7->setText(QString::number(SpinEdit7->value()));
    return true;
}
