// The Animation Transfer tab: a copy of the page saved as numbered frames by
// button or by drag and drop, or given back to the page.
#include "animation/transfer_tab.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "animation/animation_manager.h"
#include "animation/framename.h"
#include "animation/imagedrag.h"
#include "app/typednumber.h"
#include "animation/frame_creator.h"
#include "app/framebuilding.h"
#include "app/image_page.h"
#include "app/information_dialog.h"
#include "app/updown.h"
#include "app/picturesaving.h"
#include "browser/image_browser.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/imagecontrol.h"
#include "platform/raster/bitmap.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/flowlayout.h"

using platform::ui::named;

namespace {

// The program reads a picture by its extension, so each frame is written in
// the format its name promises.
bool writeFrameFile(QWidget* parent, InformationDialog& information, JpegQualityDialog& jpegQuality,
                    const QImage& frame, const QString& name)
{
    // Takes what follows the last dot, in lower case, so "Walk.JPG" counts as JPEG too.
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return saveJpegAskingQuality(jpegQuality, parent, frame, name);
    if (ext == QLatin1String("gif"))
        return saveOneFrameGif(parent, frame, name);
    // Any extension other than the JPEG and GIF ones is written as a BMP.
    if (platform::writeBmp(frame, name))
        return true;
    // Only a failed BMP write is reported here; the JPEG and GIF branches just pass on their
    // helper's result.
    information.mbox(QStringLiteral("Unable to write to file"), name, QString(), QString(), QString(),
                     InformationDialog::OkOnly);
    return false;
}

// Wrapping lets a long text fit the narrow save panel; the parent owns the label.
QLabel* caption(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The four windows come as references to the caller's pointers, not as copies of them. A window
// created after this tab is therefore seen when a button needs it, but the pointer variables must
// outlive the tab and be set by the time they are used.
TransferTab::TransferTab(ImagePage& page, InformationDialog* const& information,
                         AnimationManager* const& manager, FrameCreator* const& creator,
                         JpegQualityDialog* const& jpegQuality, QWidget* parent)
    : QWidget(parent)
    , page_(page)
    , informationDialog_(information)
    , animationManager_(manager)
    , frameCreator_(creator)
    , jpegQualityDialog_(jpegQuality)
{
    setObjectName(QStringLiteral("transferTab"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    auto* left = new QVBoxLayout;
    // Only the left column has a stretch factor, so it takes the width the save panel does not
    // need.
    row->addLayout(left, 1);

    auto* buttons = new QWidget(this);
    auto* flow = new platform::ui::FlowLayout(buttons);
    left->addWidget(buttons);
    getFromPaintButton =
        speedButton(buttons, "getFromPaintButton", QStringLiteral(">>"), QStringLiteral("Get Image From Paint"));
    loadBackButton = speedButton(buttons, "loadBackButton", QStringLiteral("<<"),
                                 QStringLiteral("Load Back into Paint to re-edit if desired"));
    sendToCreationButton = speedButton(buttons, "sendToCreationButton", QStringLiteral("  ==>"),
                                       QStringLiteral("Send to Animation Creation"));
    saveFrameButton =
        speedButton(buttons, "saveFrameButton", QStringLiteral("Save"), QStringLiteral("Save as numbered file"));
    // Stays off until takePageCopy has put a picture into pageCopy, since before that there is
    // nothing to save.
    saveFrameButton->setEnabled(false);
    previewButton = speedButton(buttons, "previewButton", QStringLiteral("Preview"));
    savePanelButton = speedButton(buttons, "savePanelButton", QStringLiteral("Save Panel"),
                                  QStringLiteral("Show or hide the save panel"));
    for (QToolButton* button :
         {getFromPaintButton, loadBackButton, sendToCreationButton, saveFrameButton, previewButton, savePanelButton}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        flow->addWidget(button);
    }

    pageCopy = named(new ImageDragSource(this), "pageCopy");
    pageCopy->setStretch(true);
    pageCopy->setToolTip(QStringLiteral("Drag Image From Here to Animation Manager Save Drop Site"));
    pageCopy->setMinimumSize(160, 120);
    left->addWidget(pageCopy, 1);

    savePanel = panel(this, "savePanel");
    savePanel->setMinimumWidth(170);
    savePanel->setMaximumWidth(220);
    auto* side = new QVBoxLayout(savePanel);
    side->addWidget(caption(savePanel, "Drag image at left here to save"));
    saveDropSite = named(new ImageDropSite(savePanel), "saveDropSite");
    saveDropSite->setStretch(true);
    saveDropSite->setMinimumSize(150, 110);
    side->addWidget(saveDropSite, 1);
    savedWidthLabel = named(new QLabel(QStringLiteral("Width"), savePanel), "savedWidthLabel");
    savedHeightLabel = named(new QLabel(QStringLiteral("Height"), savePanel), "savedHeightLabel");
    side->addWidget(savedWidthLabel);
    side->addWidget(savedHeightLabel);
    seriesNameEdit = named(new QLineEdit(QStringLiteral("MyAnimation"), savePanel), "seriesNameEdit");
    side->addWidget(seriesNameEdit);
    auto* number = new QHBoxLayout;
    // The frame number lives in two places: this box holds what is typed, and the hidden
    // frameNumberSpin holds the accepted number, the one saveFrame reads. Both start at 0.
    frameNumberEdit = named(new QLineEdit(QStringLiteral("0"), savePanel), "frameNumberEdit");
    auto* frameNumberUpDown = named(new UpDown(frameNumberEdit, 10000, savePanel), "frameNumberUpDown");
    number->addWidget(frameNumberEdit, 1);
    number->addWidget(frameNumberUpDown);
    side->addLayout(number);
    frameNumberSpin = named(new QSpinBox(savePanel), "frameNumberSpin");
    // The spin box holds any value set on it within this range, so counting up stops at 10000. The
    // same limit is given to the up-down control and to takeTypedNumber; change all three
    // together.
    frameNumberSpin->setRange(0, 10000);
    // It is in no layout and serves only as the store of the number.
    frameNumberSpin->hide();
    side->addWidget(caption(savePanel, "Drag here to load back into main"));
    loadBackDropSite = named(new ImageDropSite(savePanel), "loadBackDropSite");
    loadBackDropSite->setMinimumSize(150, 110);
    side->addWidget(loadBackDropSite, 1);
    // The panel starts hidden; savePanelButton toggles it, and saving by button opens it.
    savePanel->hide();
    row->addWidget(savePanel);

    connect(getFromPaintButton, &QToolButton::clicked, this, &TransferTab::takePageCopy);
    connect(loadBackButton, &QToolButton::clicked, this, &TransferTab::loadCopyBack);
    connect(sendToCreationButton, &QToolButton::clicked, this, &TransferTab::sendCopyToFrameCreator);
    connect(saveFrameButton, &QToolButton::clicked, this, &TransferTab::saveCopyAsFrame);
    // The pointer is read at the click, not when the connection is made.
    connect(previewButton, &QToolButton::clicked, this, [this] { animationManager_->show(); });
    // isHidden tells whether the panel itself was hidden, whatever the state of the windows around
    // it, so the toggle does not depend on the tab being on screen.
    connect(savePanelButton, &QToolButton::clicked, this, [this] { savePanel->setVisible(savePanel->isHidden()); });
    // Connected after the box got its first "0", so building the tab does not trigger it.
    connect(frameNumberEdit, &QLineEdit::textChanged, this, &TransferTab::takeTypedFrameNumber);
    connect(saveDropSite, &ImageDropSite::imageDropped, this, &TransferTab::saveDroppedFrame);
    connect(loadBackDropSite, &ImageDropSite::imageDropped, this, &TransferTab::loadDroppedImage);
}

void TransferTab::takePageCopy()
{
    // A deep copy, so later painting on the page does not change the picture waiting here.
    pageCopy->setBitmap(page_.picture().copy());
    saveFrameButton->setEnabled(true);
}

void TransferTab::sendCopyToFrameCreator()
{
    // The frame creator gets a copy of its own, and gets it before it is shown, so it opens with
    // the picture in place.
    frameCreator_->setPicture(pageCopy->bitmap().copy());
    frameCreator_->show();
}

void TransferTab::loadCopyBack()
{
    // Without a copy taken there is nothing to give back; an empty picture
    // must not replace the page.
    if (!pageCopy->bitmap().isNull() && replacePage(pageCopy->bitmap().copy()))
        emit paintTabRequested();
}

void TransferTab::takeTypedFrameNumber()
{
    takeTypedNumber(frameNumberEdit, frameNumberSpin, 10000);
}

void TransferTab::saveCopyAsFrame()
{
    // Opened before the save, so that the saved picture and its size can be seen there afterwards.
    savePanel->show();
    saveFrame(pageCopy->bitmap(), true);
}

void TransferTab::saveDroppedFrame(const QImage& image)
{
    // A drop leaves the Animation Manager in its folder; only the button's save moves it.
    saveFrame(image, false);
}

void TransferTab::loadDroppedImage(const QImage& image)
{
    // Unlike loadCopyBack, a drop does not ask for the Paint tab, so the result is not needed.
    replacePage(image);
}

bool TransferTab::replacePage(const QImage& image)
{
    // Asked before anything changes, so a refusal leaves the page's picture and name as they were.
    if (!page_.askToSaveChanges())
        return false;
    page_.pageView()->setBitmap(image);
    // The new picture did not come from the page's former file, so the page must not keep that
    // file's name.
    page_.setPageName(QStringLiteral("temp.bmp"));
    // Comes after setBitmap, when the new picture is already in place.
    page_.refitPage();
    return true;
}

bool TransferTab::saveFrame(const QImage& source, bool managerFollows)
{
    saveDropSite->setStretch(true);
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("bmp");
    options.confirmOverwrite = true;
    // The proposed name joins the series name and the text for the accepted number; the user may
    // still change name, folder and format, and the extension of the result decides how the frame
    // is written.
    const QString name = platform::ui::getSaveFileName(
        window(), tr("Save Frame"), seriesNameEdit->text() + frameFileName(frameNumberSpin->value()),
        QStringLiteral("Bitmaps (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif"), nullptr, options);
    // On Cancel the number, the drop site and the size labels all stay as they are.
    if (name.isEmpty())
        return false;
    if (managerFollows)
        animationManager_->setDirectory(QFileInfo(name).absolutePath());
    // The same converted picture is shown, measured and passed to the writer, so the labels give
    // the size of the frame being saved.
    const QImage frame = platform::toPageBitmap(source);
    saveDropSite->setBitmap(frame);
    savedWidthLabel->setText(QStringLiteral("Width: %1").arg(frame.width()));
    savedHeightLabel->setText(QStringLiteral("Height: %1").arg(frame.height()));
    // Returning before the count goes up means a failed write leaves its number free for the next
    // try.
    if (!writeFrameFile(window(), *informationDialog_, *jpegQualityDialog_, frame, name))
        return false;
    // After a save with number 7 the spin box holds 8 and the box shows "8". The number advances
    // by one from the accepted value, even when the user typed another file name in the dialog.
    frameNumberSpin->setValue(frameNumberSpin->value() + 1);
    // The box follows, so the next edit of it cannot rewind the counter.
    frameNumberEdit->setText(QString::number(frameNumberSpin->value()));
    return true;
}
