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

#include "app/main_window.h"
#include "app/windows.h"
#include "browser/image_browser.h"
#include "paint/color_tint_window.h"
#include "paint/tools_window.h"
#include "paint/morf_shapes_window.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

PolygonOptionsWindow::PolygonOptionsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("polygonOptions"));
    setWindowTitle(tr("Options"));
    setModal(true);

    Label1 = named(new QLabel(tr("For morfing options, the clipping shouldn't have white around it."), this),
                   QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    Panel4 = named(new QFrame(this), QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(Panel4);
    RadioGroup1 = named(new QGroupBox(tr("Polygon Area  Options"), Panel4), QStringLiteral("RadioGroup1"));
    auto* radios = new QVBoxLayout(RadioGroup1);
    radioItems = new QButtonGroup(this);
    const char* items[] = {"Outline The New Shape Then Morf it - no pure white.",
                           "Morf Into a Standard Shape - for non-white clippings only",
                           "Lighten the selected area  ",
                           "Darken The selected area",
                           "Blend the selected area",
                           "Color Tint selected area - white areas are unaffected."};
    for (int i = 0; i < 6; ++i) {
        auto* radio = named(new QRadioButton(tr(items[i]), RadioGroup1), QStringLiteral("RadioItem%1").arg(i));
        radioItems->addButton(radio, i);
        radios->addWidget(radio);
    }
    panelLayout->addWidget(RadioGroup1);

    Panel5 = named(new QFrame(Panel4), QStringLiteral("Panel5"));
    auto* steps = new QHBoxLayout(Panel5);
    steps->addWidget(new QLabel(tr("Steps"), Panel5));
    SpinEdit2 = named(new QSpinBox(Panel5), QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 64);
    SpinEdit2->setValue(8);
    steps->addWidget(SpinEdit2);
    steps->addWidget(new QLabel(tr("1 to 64"), Panel5));
    steps->addStretch();
    panelLayout->addWidget(Panel5);
    Panel4->hide();

    BitBtn1 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok"), this),
                    QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this),
                    QStringLiteral("BitBtn2"));
    BitBtn4 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Paste Clip to File"), this),
                    QStringLiteral("BitBtn4"));
    BitBtn3 = named(new QPushButton(this), QStringLiteral("BitBtn3"));
    BitBtn3->hide();
    BitBtn1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    buttons->addWidget(BitBtn4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Panel4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    setItemIndex(2);
    connect(radioItems, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &PolygonOptionsWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &PolygonOptionsWindow::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, [] { mainWindow->pbpastetobut1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, &PolygonOptionsWindow::BitBtn3Click);

    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

int PolygonOptionsWindow::itemIndex() const
{
    return radioItems->checkedId();
}

void PolygonOptionsWindow::setItemIndex(int item)
{
    if (QAbstractButton* radio = radioItems->button(item))
        radio->setChecked(true);
    RadioGroup1Click();
}

void PolygonOptionsWindow::RadioGroup1Click()
{
    const int item = itemIndex();
    const bool shaded = item >= 2 && item <= 4;
    Panel5->setVisible(shaded);
    BitBtn3->setEnabled(shaded);
    // The window follows the steps row both ways, so no item moves when the
    // row goes: a window left taller would spread its rows over the space.
    if (isVisible()) {
        Panel4->layout()->invalidate();
        Panel4->updateGeometry();
        layout()->activate();
        adjustSize();
    }
}

void PolygonOptionsWindow::showEvent(QShowEvent* event)
{
    RadioGroup1Click();
    QDialog::showEvent(event);
}

void PolygonOptionsWindow::BitBtn1Click()
{
    MainWindow* main = mainWindow;
    Panel4->hide();
    const int item = itemIndex();
    main->outlineRestart();
    main->polymorf = false;
    accept();
    switch (item) {
    case 0:
        toolsWindow->selectTool(109);
        main->polymorf = true;
        break;
    case 1:
        toolsWindow->toolcode = 109;
        morfShapesWindow->show();
        break;
    case 2:
    case 3:
        platform::ui::letRun();
        main->lightenit(item == 2, SpinEdit2->value());
        break;
    case 4:
        main->polyblend = true;
        break;
    case 5:
        colorTint->Check1->setChecked(true);
        colorTint->Image1->setBitmap(main->clpmap1->bitmap().copy());
        colorTint->show();
        break;
    default:
        break;
    }
}

void PolygonOptionsWindow::BitBtn2Click()
{
    mainWindow->polymorf = false;
    Panel4->hide();
    reject();
}

void PolygonOptionsWindow::BitBtn3Click()
{
    if (imageBrowser->selectedFileListFile().isEmpty())
        return;
    if (!imageBrowser->openPictureFile(QString()))
        return;
    imageBrowser->convertToBitmap();
    mainWindow->setClipBitmap(imageBrowser->pictureBox->bitmap());
    platform::writeClipboardBitmap(mainWindow->clpmap1->bitmap());
    platform::ui::letRun();
}
