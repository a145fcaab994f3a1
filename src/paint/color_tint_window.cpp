#include "paint/color_tint_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "app/clipboard_unavailable_dialog.h"
#include "app/main_window.h"
#include "app/windows.h"
#include "paint/colortint.h"
#include "paint/polygon_options_window.h"
#include "paint/pagecleanup.h"
#include "platform/clipboard.h"
#include "platform/imagecontrol.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"
#include "platform/ui/letrun.h"
#include "platform/ui/rowprogress.h"

using platform::ui::named;

namespace {

// The window's own bar moves one step per hundredth of the rows; the
// interface is not let run meanwhile.
class BarSteps {
public:
    BarSteps(QProgressBar* bar, int rows) : bar_(bar), steps_(rows)
    {
        bar_->setValue(0);
        bar_->show();
    }
    ~BarSteps()
    {
        bar_->setValue(0);
        bar_->hide();
    }
    void row(int y)
    {
        if (steps_.passes(y) && bar_->value() < bar_->maximum())
            bar_->setValue(bar_->value() + 1);
    }

private:
    QProgressBar* bar_;
    platform::ui::RowProgress steps_;
};

QSpinBox* percentBox(QWidget* parent, const char* name)
{
    auto* box = named(new QSpinBox(parent), QLatin1String(name));
    box->setRange(-100, 100);
    box->setValue(0);
    return box;
}

} // namespace

ColorTintWindow::ColorTintWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("colorTint"));
    setWindowTitle(tr("Color Tint"));

    SpinEdit1 = percentBox(this, "SpinEdit1");
    SpinEdit2 = percentBox(this, "SpinEdit2");
    SpinEdit3 = percentBox(this, "SpinEdit3");
    SpinEdit4 = named(new QSpinBox(this), QStringLiteral("SpinEdit4"));
    SpinEdit4->setRange(INT_MIN, INT_MAX);
    SpinEdit4->setValue(0);

    auto* channels = new QGridLayout;
    const struct {
        const char* caption;
        QSpinBox* box;
    } rows[] = {{"Red", SpinEdit1}, {"Green", SpinEdit2}, {"Blue", SpinEdit3}};
    int line = 0;
    for (const auto& row : rows) {
        channels->addWidget(new QLabel(tr(row.caption), this), line, 0);
        channels->addWidget(row.box, line, 1);
        channels->addWidget(new QLabel(QStringLiteral("%"), this), line, 2);
        ++line;
    }
    channels->addWidget(new QLabel(tr("Luminousity"), this), line, 0);
    channels->addWidget(SpinEdit4, line, 1);

    Image1 = named(new platform::ImageControl(this), QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setFixedSize(110, 90);
    Check1 = named(new QCheckBox(this), QStringLiteral("Check1"));
    Check1->hide();
    bg = named(new QProgressBar(this), QStringLiteral("bg"));
    bg->setRange(0, 100);
    bg->setTextVisible(false);
    // The bar's row is kept while it is hidden: a "Test" that shows it must
    // not grow the window.
    QSizePolicy keepRow = bg->sizePolicy();
    keepRow.setRetainSizeWhenHidden(true);
    bg->setSizePolicy(keepRow);
    bg->hide();

    BitBtn3 = named(new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), tr("Test"), this),
                    QStringLiteral("BitBtn3"));
    BitBtn1 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this),
                    QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this),
                    QStringLiteral("BitBtn2"));
    BitBtn4 = named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), tr("Browse"), this),
                    QStringLiteral("BitBtn4"));
    BitBtn4->setToolTip(tr("Load a bitmap clip from disk"));
    BitBtn5 = named(new QPushButton(tr("Clean up off-white pixels from entire page"), this), QStringLiteral("BitBtn5"));
    BitBtn5->setToolTip(tr("Set the luminosity threshhold  for cleanup first"));

    auto* top = new QHBoxLayout;
    top->addLayout(channels);
    top->addWidget(Image1, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(BitBtn5);
    layout->addWidget(bg);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(BitBtn1, &QPushButton::clicked, this, &ColorTintWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ColorTintWindow::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ColorTintWindow::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ColorTintWindow::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ColorTintWindow::BitBtn5Click);

    platform::setStayOnTop(this);
    platform::centreOnScreen(this);
}

QImage ColorTintWindow::source() const
{
    return (Check1->isChecked() ? mainWindow->clpmap1 : mainWindow->ptbox1)->bitmap().copy();
}

TintSettings ColorTintWindow::settings(int R, int G, int B) const
{
    return TintSettings{R, G, B, SpinEdit4->value()};
}

void ColorTintWindow::docolortinttry(int R, int G, int B)
{
    Image1->setBitmap(source());
    BarSteps steps(bg, 90);
    Image1->setBitmap(tintPreview(Image1->bitmap(), settings(R, G, B), [&steps](int y) { steps.row(y); }));
}

void ColorTintWindow::docolortint(int R, int G, int B)
{
    MainWindow* main = mainWindow;
    const QImage& from = (Check1->isChecked() ? main->clpmap1 : main->ptbox1)->bitmap();
    if (from.height() < 1)
        return;
    QImage tinted;
    {
        BarSteps steps(bg, from.height());
        tinted = tintedCopy(from, settings(R, G, B), [&steps](int y) { steps.row(y); });
    }
    if (Check1->isChecked()) {
        main->setClipBitmap(tinted);
        platform::writeClipboardBitmap(tinted);
        if (platform::readClipboardBitmap().status == platform::ClipboardBitmap::Status::Ok) {
            main->pbpastetobut1->setEnabled(true);
            main->doapaste();
        } else {
            clipboardUnavailableDialog->show();
        }
    } else {
        main->putClipDown();
        // Undo takes back the tint alone.
        main->Image2->setBitmap(main->ptbox1->bitmap());
        main->undoptb1->setEnabled(true);
        main->ptbox1->setBitmap(tinted);
        main->pagemodified = true;
        main->ptbox1->update();
    }
    main->donil(Image1);
    Check1->setChecked(false);
    hide();
}

void ColorTintWindow::BitBtn3Click()
{
    docolortinttry(SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value());
}

void ColorTintWindow::BitBtn1Click()
{
    docolortint(SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value());
}

void ColorTintWindow::BitBtn2Click()
{
    mainWindow->donil(Image1);
    Check1->setChecked(false);
    hide();
}

void ColorTintWindow::BitBtn4Click()
{
    polygonOptions->BitBtn3Click();
    Check1->setChecked(true);
    platform::ui::letRun();
    Image1->setBitmap(mainWindow->clpmap1->bitmap().copy());
}

void ColorTintWindow::BitBtn5Click()
{
    MainWindow* main = mainWindow;
    main->putClipDown();
    main->Image2->setBitmap(main->ptbox1->bitmap());
    main->undoptb1->setEnabled(true);
    if (SpinEdit4->value() == 0)
        SpinEdit4->setValue(8);
    cleanoffwhite(SpinEdit4->value());
    main->ptbox1->update();
    hide();
}

void ColorTintWindow::closeEvent(QCloseEvent* event)
{
    mainWindow->donil(Image1);
    QWidget::closeEvent(event);
}
