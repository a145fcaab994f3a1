/*
 * Offers six things to do with a cut area and carries out the chosen one when Ok is pressed. The
 * radio button's id is the option number throughout: it decides whether the steps row shows and
 * which branch applyOption takes. Depending on the branch, the work goes to the page area, the
 * tool model or another window reached through its slot. The options panel starts hidden, so
 * showOptions has to be called for the choices to appear, and both Ok and Cancel hide it again.
 */
#include "paint/polygon_options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "app/main_frame.h"
#include "browser/image_browser.h"
#include "paint/color_tint_window.h"
#include "paint/page_area.h"
#include "model/painttools.h"
#include "paint/tools_window.h"
#include "paint/morf_shapes_window.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

// reach_ copies the struct, but its members are references to the slots. A window put in its slot
// later is therefore found, provided the slots outlive this dialog.
PolygonOptionsWindow::PolygonOptionsWindow(PaintTools& tools, MainFrame& frame, PageArea& page,
                                           const PolygonOptionsReach& reach, QWidget* parent)
    : QDialog(parent), tools_(tools), frame_(frame), pageArea_(page), reach_(reach)
{
    setObjectName(QStringLiteral("polygonOptions"));
    setWindowTitle(tr("Options"));
    setModal(true);

    morfNoteLabel = named(new QLabel(tr("For morfing options, the clipping shouldn't have white around it."), this),
                          QStringLiteral("morfNoteLabel"));
    morfNoteLabel->setWordWrap(true);

    optionsPanel = named(new QFrame(this), QStringLiteral("optionsPanel"));
    optionsPanel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(optionsPanel);
    optionsGroup = named(new QGroupBox(tr("Polygon Area  Options"), optionsPanel), QStringLiteral("optionsGroup"));
    auto* radios = new QVBoxLayout(optionsGroup);
    radioItems = new QButtonGroup(this);
    const char* items[] = {"Outline The New Shape Then Morf it - no pure white.",
                           "Morf Into a Standard Shape - for non-white clippings only",
                           "Lighten the selected area  ",
                           "Darken The selected area",
                           "Blend the selected area",
                           "Color Tint selected area - white areas are unaffected."};
    // The index becomes the radio button's id. The order of the texts must match the cases in
    // applyOption and the range in showStepsForOption.
    for (int i = 0; i < 6; ++i) {
        auto* radio = named(new QRadioButton(tr(items[i]), optionsGroup), QStringLiteral("RadioItem%1").arg(i));
        radioItems->addButton(radio, i);
        radios->addWidget(radio);
    }
    panelLayout->addWidget(optionsGroup);

    stepsPanel = named(new QFrame(optionsPanel), QStringLiteral("stepsPanel"));
    auto* steps = new QHBoxLayout(stepsPanel);
    steps->addWidget(new QLabel(tr("Steps"), stepsPanel));
    stepsSpin = named(new QSpinBox(stepsPanel), QStringLiteral("stepsSpin"));
    stepsSpin->setRange(1, 64);
    stepsSpin->setValue(8);
    steps->addWidget(stepsSpin);
    steps->addWidget(new QLabel(tr("1 to 64"), stepsPanel));
    steps->addStretch();
    panelLayout->addWidget(stepsPanel);
    optionsPanel->hide();

    okButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok"), this),
                     QStringLiteral("okButton"));
    cancelButton = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this),
                         QStringLiteral("cancelButton"));
    pasteClipToFileButton =
        named(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Paste Clip to File"), this),
              QStringLiteral("pasteClipToFileButton"));
    clipFromBrowserButton = named(new QPushButton(this), QStringLiteral("clipFromBrowserButton"));
    // Hidden, yet still wired up below, so loadBrowserFileAsClip can be reached by clicking it
    // from code.
    clipFromBrowserButton->hide();
    okButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    buttons->addWidget(pasteClipToFileButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(morfNoteLabel);
    layout->addWidget(optionsPanel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // Lighten is the starting choice. This needs the radio buttons, the steps panel and the
    // browser button to exist, because it also updates the steps row.
    setItemIndex(2);
    // idClicked answers the user's clicks but not setChecked, which is why setItemIndex calls
    // showStepsForOption itself.
    connect(radioItems, &QButtonGroup::idClicked, this, [this] { showStepsForOption(); });
    connect(okButton, &QPushButton::clicked, this, &PolygonOptionsWindow::applyOption);
    connect(cancelButton, &QPushButton::clicked, this, &PolygonOptionsWindow::cancelOptions);
    connect(pasteClipToFileButton, &QPushButton::clicked, this, [this] { frame_.pasteToFile(); });
    connect(clipFromBrowserButton, &QPushButton::clicked, this, &PolygonOptionsWindow::loadBrowserFileAsClip);

    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

int PolygonOptionsWindow::itemIndex() const
{
    // With no button checked this is -1, which applyOption takes to its default branch and
    // showStepsForOption treats as an option without steps.
    return radioItems->checkedId();
}

void PolygonOptionsWindow::setItemIndex(int item)
{
    // A number outside 0 to 5 has no button, so the present choice stays.
    if (QAbstractButton* radio = radioItems->button(item))
        radio->setChecked(true);
    showStepsForOption();
}

void PolygonOptionsWindow::showOptions()
{
    optionsPanel->show();
}

void PolygonOptionsWindow::showStepsForOption()
{
    const int item = itemIndex();
    const bool shaded = item >= 2 && item <= 4;
    stepsPanel->setVisible(shaded);
    clipFromBrowserButton->setEnabled(shaded);
    // The window follows the steps row both ways, so no item moves when the
    // row goes: a window left taller would spread its rows over the space.
    if (isVisible()) {
        // The inner layout drops its cached size first and the outer one is then recalculated, so
        // that adjustSize works from a size hint that already counts the row's new state.
        optionsPanel->layout()->invalidate();
        optionsPanel->updateGeometry();
        layout()->activate();
        adjustSize();
    }
}

void PolygonOptionsWindow::showEvent(QShowEvent* event)
{
    // Options may have been set while the window was hidden, when the resizing part is skipped, so
    // the row is brought up to date at each showing.
    showStepsForOption();
    QDialog::showEvent(event);
}

void PolygonOptionsWindow::applyOption()
{
    optionsPanel->hide();
    const int item = itemIndex();
    // These resets come before the switch for every option. Morph mode is thus off unless option 0
    // turns it on again, and a leftover from an earlier use cannot carry over.
    pageArea_.outlineRestart();
    pageArea_.morphMode = false;
    // The dialog is modal, so it closes before the switch opens other windows; while it was up,
    // they would get no input.
    accept();
    switch (item) {
    case 0:
        // Morph mode is turned on after the tool is selected, and only for this option.
        reach_.toolsWindow->selectTool(109);
        pageArea_.morphMode = true;
        break;
    case 1:
        // The code goes straight to the tool model here, not through the Tools window as in option
        // 0, and morph mode stays off.
        tools_.setTool(109);
        reach_.morfShapesWindow->show();
        break;
    case 2:
    case 3:
        platform::ui::letRun();
        // Options 2 and 3 share the call: the flag is true for lighten and false for darken, with
        // the steps taken from the spin box.
        pageArea_.shadeCutArea(item == 2, stepsSpin->value());
        break;
    case 4:
        // Only a flag is set here; this branch changes no pixels itself.
        pageArea_.softenCutEdges = true;
        break;
    case 5:
        // copy() gives the tint window pixels of its own, so tinting them leaves the page's clip
        // untouched.
        reach_.colorTint->takeClip(pageArea_.clipView()->bitmap().copy());
        reach_.colorTint->show();
        break;
    default:
        break;
    }
}

void PolygonOptionsWindow::cancelOptions()
{
    // Cancelling turns morph mode off as well, but leaves the outline and the current tool alone.
    pageArea_.morphMode = false;
    optionsPanel->hide();
    reject();
}

void PolygonOptionsWindow::loadBrowserFileAsClip()
{
    // Without a selected file, or when it cannot be opened, the clip and the clipboard keep what
    // they had.
    if (reach_.imageBrowser->selectedFileListFile().isEmpty())
        return;
    if (!reach_.imageBrowser->openPictureFile(QString()))
        return;
    // The picture is converted before it is read, so the clip receives the converted form.
    reach_.imageBrowser->convertToBitmap();
    pageArea_.setClipBitmap(reach_.imageBrowser->picture());
    // The clipboard is filled from the clip view, not from the browser, so it must follow
    // setClipBitmap or it would get the previous clip.
    platform::writeClipboardBitmap(pageArea_.clipView()->bitmap());
    platform::ui::letRun();
}
