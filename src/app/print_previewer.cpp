#include "app/print_previewer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "app/buttonicons.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "platform/keeponscreen.h"
#include "platform/raster/bitmap.h"
#include "platform/screenplace.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

constexpr int kBarHeight = 65;

QSpinBox* holder(QWidget* parent, const char* name, int value)
{
    auto* box = named(new QSpinBox(parent), QString::fromLatin1(name));
    box->setRange(0, INT_MAX);
    box->setValue(value);
    box->hide();
    return box;
}

QCheckBox* hiddenBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = named(new QCheckBox(QString::fromLatin1(caption), parent), QString::fromLatin1(name));
    box->hide();
    return box;
}

QSpinBox* offsetSpin(QWidget* parent, const char* name)
{
    auto* box = named(new QSpinBox(parent), QString::fromLatin1(name));
    box->setRange(-2000, 2000);
    box->setValue(100);
    return box;
}

} // namespace

PrintPreviewer::PrintPreviewer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("printPreviewer"));
    setWindowTitle(QStringLiteral("Print Previewer"));

    // The sheet lies under the bar and scrolls when the window is smaller
    // than the sheet: a full-scale sheet is taller than most screens.
    sheetView_ = named(new QScrollArea(this), "SheetView");
    sheetView_->setFrameShape(QFrame::NoFrame);
    sheetView_->setWidgetResizable(true);
    sheet_ = named(new QWidget, "SheetInside");
    sheetView_->setWidget(sheet_);
    sheet_->installEventFilter(this);

    Shape1 = named(new QWidget(sheet_), "Shape1");
    Shape1->setAutoFillBackground(true);
    QPalette white = Shape1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Shape1->setPalette(white);
    Shape1->setGeometry(0, 0, preview::kLetterWidth / 2, preview::kSheetHeight / 2);

    Image1 = named(new platform::ImageControl(sheet_), "Image1");
    Image1->setStretch(true);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Zoom"));
    Image1->installEventFilter(this);

    pwid = holder(this, "pwid", 0);
    phit = holder(this, "phit", 0);
    pgwid = holder(this, "pgwid", preview::kLetterWidth);
    pghit = holder(this, "pghit", preview::kSheetHeight);
    zoom = hiddenBox(this, "zoom", "Zoom");
    landscape = hiddenBox(this, "landscape", "Landscape");
    CheckBox1 = hiddenBox(this, "CheckBox1", "Stretch");
    stop = hiddenBox(this, "stop", "stop");

    buildBar();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(Panel2);
    page->addWidget(sheetView_, 1);
    applyIcons(this);
    // Nothing in the bar is squeezed below the size that shows all of it.
    for (QWidget* control : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, sizenum,
                                                            SpinEdit1, SpinEdit2, ComboBox2, ComboBox1})
        control->setMinimumWidth(control->sizeHint().width());

    // The offsets are hidden at first but shown by each hand-over: the bar is
    // measured with them.
    Panel1->setHidden(false);
    setMinimumSize(Panel2->minimumSizeHint().width(), kBarHeight + 100);
    Panel1->setHidden(true);
    sheetLayout();

    connect(SpinEdit1, &QSpinBox::valueChanged, this, &PrintPreviewer::zoomit);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &PrintPreviewer::zoomit);
    connect(sizenum, &QSpinBox::valueChanged, this, &PrintPreviewer::resizePicture);
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        sizenum->setValue(0);
        zoomit();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, &PrintPreviewer::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &PrintPreviewer::SpeedButton4Click);
    for (QCheckBox* box : {zoom, landscape})
        connect(box, &QCheckBox::toggled, this, [this] {
            sheetLayout();
            zoomit();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, &PrintPreviewer::stretchChanged);
    connect(ComboBox2, &QComboBox::activated, this, &PrintPreviewer::ComboBox2Change);
    connect(ComboBox1, &QComboBox::activated, this, &PrintPreviewer::ComboBox1Select);
    connect(sbut, &QPushButton::clicked, this, [this] { stop->setChecked(true); });
    connect(SpeedButton1, &QToolButton::clicked, this, &PrintPreviewer::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, [] {
        mainWindow->dohelp(QStringLiteral("Print and FAX.RTF"));
        mainWindow->raise();
        mainWindow->activateWindow();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &PrintPreviewer::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &PrintPreviewer::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, BitBtn1, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, BitBtn2, &QPushButton::click);
}

PrintPreviewer::~PrintPreviewer() = default;

void PrintPreviewer::buildBar()
{
    Panel2 = named(new QFrame(this), "Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setFixedHeight(kBarHeight);

    Label3d1 = named(new TLabel3d(Panel2), "Label3d1");
    Label3d1->setCaption(QStringLiteral("Paperlark"));
    Label3d1->setAStyle3D(Raised3d);
    QFont title = Label3d1->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 2);
    Label3d1->setFont(title);
    Label3d1->setMinimumSize(Label3d1->sizeHint() + QSize(2, 2));

    ComboBox2 = named(new QComboBox(Panel2), "ComboBox2");
    ComboBox2->addItems({QStringLiteral("Letter"), QStringLiteral("FAX"), QStringLiteral("Landscape")});
    ComboBox1 = named(new QComboBox(Panel2), "ComboBox1");
    ComboBox1->setPlaceholderText(QStringLiteral("Fax Prep"));
    ComboBox1->setToolTip(QStringLiteral("Prepare image for better FAX "));
    ComboBox1->addItems({QStringLiteral("Dither Style 1"), QStringLiteral("Dither Style 2"),
                         QStringLiteral("Dither Style 3")});
    ComboBox1->setCurrentIndex(-1);
    Gauge1 = named(new QProgressBar(Panel2), "Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setMaximumWidth(90);
    Gauge1->hide();
    sbut = named(new QPushButton(QStringLiteral("Stop"), Panel2), "sbut");
    sbut->hide();

    auto speed = [this](const char* name, const char* hint) {
        auto* button = named(new QToolButton(Panel2), QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(hint));
        button->setText(QString::fromLatin1(hint));
        return button;
    };
    SpeedButton1 = speed("SpeedButton1", "Copy image to clipboard");
    SpeedButton2 = speed("SpeedButton2", "Help");
    SpeedButton3 = speed("SpeedButton3", "WYSIWYG and half");
    SpeedButton4 = speed("SpeedButton4", "Stretch and Normal");

    auto push = [this](const char* name, const char* caption) {
        return named(new QPushButton(QString::fromLatin1(caption), Panel2), QString::fromLatin1(name));
    };
    BitBtn1 = push("BitBtn1", "Done");
    BitBtn2 = push("BitBtn2", "Cancel");
    BitBtn3 = push("BitBtn3", "Print Setup");
    BitBtn4 = push("BitBtn4", "Print");
    BitBtn5 = push("BitBtn5", "Normal");

    sizenum = named(new QSpinBox(Panel2), "sizenum");
    sizenum->setRange(-preview::kSizenumLimit, preview::kSizenumLimit);
    sizenum->setToolTip(QStringLiteral("Resize"));

    Panel1 = named(new QFrame(Panel2), "Panel1");
    SpinEdit1 = offsetSpin(Panel1, "SpinEdit1");
    SpinEdit2 = offsetSpin(Panel1, "SpinEdit2");
    auto* offsets = new QHBoxLayout(Panel1);
    offsets->setContentsMargins(0, 0, 0, 0);
    offsets->addWidget(new QLabel(QStringLiteral("Top"), Panel1));
    offsets->addWidget(SpinEdit1);
    offsets->addWidget(new QLabel(QStringLiteral("Left"), Panel1));
    offsets->addWidget(SpinEdit2);
    Panel1->hide();

    auto* upper = new QHBoxLayout;
    upper->addWidget(Label3d1);
    upper->addWidget(ComboBox2);
    upper->addWidget(ComboBox1);
    upper->addWidget(Panel1);
    upper->addWidget(Gauge1);
    upper->addWidget(sbut);
    upper->addStretch(1);
    for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        upper->addWidget(button);
    auto* lower = new QHBoxLayout;
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        lower->addWidget(button);
    lower->addWidget(sizenum);
    lower->addStretch(1);
    auto* rows = new QVBoxLayout(Panel2);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    rows->addLayout(upper);
    rows->addLayout(lower);
}

preview::Placement PrintPreviewer::placement() const
{
    return {pwid->value(), phit->value(), sizenum->value(), SpinEdit1->value(), SpinEdit2->value(),
            zoom->isChecked()};
}

void PrintPreviewer::handOver(const QImage& page)
{
    if (faxRunning_)
        return;
    Image1->setBitmap(page);
    zoom->setChecked(false);

    const int w = page.width(), h = page.height();
    pwid->setValue(w);
    phit->setValue(h);
    sizenum->setValue(0);
    sizenum->setMinimum(preview::lowestSizenum(w, h));
    if (!CheckBox1->isChecked())
        Image1->setGeometry(100, 100, w, h);
    platform::ui::letRun();

    sizenum->setValue(preview::fitSizenum(w, h, landscape->isChecked()));

    if (!CheckBox1->isChecked())
        Image1->resize(Image1->width() > 0 ? Image1->width() / 2 : Image1->width(),
                       Image1->height() > 0 ? Image1->height() / 2 : Image1->height());
    SpinEdit1->setValue(100);
    SpinEdit2->setValue(100);
    Panel2->show();
    Panel1->show();
    platform::ui::letRun();

    const QSize sheet = preview::sheetFor(w);
    pgwid->setValue(sheet.width());
    pghit->setValue(sheet.height());

    if (!isVisible()) {
        sheetLayout();
        platform::centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
    formShow();
}

void PrintPreviewer::formShow()
{
    sheetLayout();
    zoomit();
}

void PrintPreviewer::sheetLayout()
{
    const preview::SheetLayout layout = preview::sheetLayout(QSize(pgwid->value(), pghit->value()),
                                                             landscape->isChecked(), zoom->isChecked(), Panel2->height());
    Shape1->resize(layout.outline);
    fitSheet();
    // The layout gives the outer size; the frame is the window manager's.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    resize((layout.window - frame).expandedTo(minimumSize()));
    // A full-scale sheet is taller than most screens: the window stays on
    // the screen and the sheet scrolls.
    if (isVisible())
        platform::bringOnScreen(this);
}

void PrintPreviewer::zoomit()
{
    if (CheckBox1->isChecked()) {
        fillWindow();
        return;
    }
    Image1->setGeometry(preview::placePicture(placement(), Image1->size()));
}

void PrintPreviewer::resizePicture()
{
    if (!CheckBox1->isChecked())
        Image1->resize(preview::resizedPicture(placement()));
}

void PrintPreviewer::fillWindow()
{
    Image1->setGeometry(sheet_->rect());
}

void PrintPreviewer::fitSheet()
{
    // Stretched, the picture fills what the window shows under the bar;
    // otherwise the view scrolls to every part of the sheet and the picture.
    if (CheckBox1->isChecked()) {
        sheet_->setMinimumSize(0, 0);
        return;
    }
    const QRect extent = Shape1->geometry().united(Image1->geometry());
    sheet_->setMinimumSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
}

void PrintPreviewer::ComboBox2Change()
{
    const QString choice = ComboBox2->currentText();
    if (choice == QLatin1String("Landscape")) {
        landscape->setChecked(true);
    } else if (choice == QLatin1String("Letter")) {
        landscape->setChecked(false);
        pgwid->setValue(preview::kLetterWidth);
        pghit->setValue(preview::kSheetHeight);
    } else {
        pgwid->setValue(preview::kFaxWidth);
        pghit->setValue(preview::kSheetHeight);
    }
    sheetLayout();
    zoomit();
}

void PrintPreviewer::SpeedButton3Click()
{
    zoom->setChecked(!zoom->isChecked());
    SpeedButton3->setAutoRaise(zoom->isChecked());
    sheetLayout();
    zoomit();
}

void PrintPreviewer::SpeedButton4Click()
{
    CheckBox1->setChecked(!CheckBox1->isChecked());
    SpeedButton4->setAutoRaise(CheckBox1->isChecked());
}

void PrintPreviewer::stretchChanged()
{
    const bool stretched = CheckBox1->isChecked();
    sizenum->setEnabled(!stretched);
    Panel1->setVisible(!stretched);
    fitSheet();
    zoomit();
}

bool PrintPreviewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sheet_ && event->type() == QEvent::Resize && CheckBox1->isChecked())
        fillWindow();
    if (watched == Image1 && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitSheet();
    if (watched == Image1 && Image1->isEnabled()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        zoom->setChecked(!zoom->isChecked());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PrintPreviewer::lockForFax(bool locked)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             ComboBox1, ComboBox2, sizenum, Panel1, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, SpeedButton1,
             SpeedButton2, SpeedButton3, SpeedButton4, Image1})
        control->setEnabled(!locked);
}

void PrintPreviewer::closeEvent(QCloseEvent* event)
{
    // The preparation works on the picture; it ends before the picture is freed.
    if (faxRunning_) {
        stop->setChecked(true);
        closeAfterFax_ = true;
        event->ignore();
        return;
    }
    sizenum->setValue(0);
    mainWindow->donil(Image1);
    QWidget::closeEvent(event);
}
