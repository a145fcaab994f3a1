/*
 * Builds the about dialog in its constructor: a picture painted in code, two styled name labels,
 * the memory figures and an OK button. showMemory fills the two figures from
 * platform::memoryStatus, once during construction so that the dialog is sized with them in place,
 * and again at each show event so that a reopened dialog is up to date.
 */
#include "app/about_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/label3d.h"
#include "platform/imagecontrol.h"
#include "platform/memorystatus.h"
#include "platform/screenplace.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// A painter's palette with its dabs of colour and a brush across it.
QImage paletteArt()
{
    QImage art(96, 96, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background is filled before anything is painted.
    art.fill(QColor(240, 240, 240));
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath board;
    board.addEllipse(QRectF(6, 14, 84, 68));
    QPainterPath thumbHole;
    thumbHole.addEllipse(QRectF(58, 52, 14, 12));
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.setBrush(QColor(214, 170, 110));
    // Subtracting the hole lets the background show through it and gives its rim the same outline
    // as the board.
    p.drawPath(board.subtracted(thumbHole));
    const struct {
        QPointF centre;
        QColor colour;
    } dabs[] = {{{26, 36}, QColor(230, 57, 70)},  {{44, 28}, QColor(244, 162, 97)},
                {{62, 30}, QColor(233, 196, 106)}, {{76, 42}, QColor(42, 157, 143)},
                {{22, 56}, QColor(69, 123, 157)},  {{38, 66}, QColor(109, 89, 122)}};
    p.setPen(Qt::NoPen);
    for (const auto& dab : dabs) {
        p.setBrush(dab.colour);
        // The numbers are radii, so each dab is 14 wide and 12 high.
        p.drawEllipse(dab.centre, 7, 6);
    }
    // Painted after the dabs so that the handle lies across them; the thicker tip comes last and
    // covers the handle's upper end.
    p.setPen(QPen(QColor(90, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 90), QPointF(80, 8));
    p.setPen(QPen(QColor(29, 53, 87), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(76, 14), QPointF(82, 4));
    return art;
}

TLabel3d* productLabel(QWidget* parent, const char* name, const QString& caption, T3DEffect look, int points)
{
    // The caption and font go in before the minimum size is taken, because sizeHint has to measure
    // the final text.
    auto* label = named(new TLabel3d(parent), name);
    label->setCaption(caption);
    label->setAStyle3D(look);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(true);
    label->setFont(font);
    // Room for the shade drawn a pixel beside the letters.
    label->setMinimumSize(label->sizeHint() + QSize(2, 2));
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About Quillmoor"));

    programIcon = named(new platform::ImageControl(this), "programIcon");
    const QImage art = paletteArt();
    programIcon->setBitmap(art);
    programIcon->setFixedSize(art.size());
    productName = productLabel(this, "productName", QStringLiteral("Quillmoor"), Raised3d, 20);
    productKind = productLabel(this, "productKind", QStringLiteral("Paint and Animation Studio"), Resit3d, 10);

    physicalMemoryLabel = named(new QLabel(this), "physicalMemoryLabel");
    memoryInUseLabel = named(new QLabel(this), "memoryInUseLabel");
    auto* memory = new QGridLayout;
    memory->addWidget(new QLabel(QStringLiteral("Memory Available"), this), 0, 0);
    memory->addWidget(physicalMemoryLabel, 0, 1);
    memory->addWidget(new QLabel(QStringLiteral("Memory in Use"), this), 1, 0);
    memory->addWidget(memoryInUseLabel, 1, 1);
    memory->setColumnStretch(1, 1);

    okButton = named(new QPushButton(QStringLiteral("OK"), this), "okButton");
    // As the default button it also answers the Enter key.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* names = new QVBoxLayout;
    names->addWidget(productName);
    names->addWidget(productKind);
    names->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(programIcon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(names, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->addLayout(top);
    column->addSpacing(10);
    column->addLayout(memory);
    column->addSpacing(10);
    column->addLayout(bottom);

    // The order matters: the figures count towards the size adjustSize gives, and centring needs
    // the final size.
    showMemory();
    adjustSize();
    platform::centreOnScreen(this);
}

void AboutBox::showEvent(QShowEvent* event)
{
    showMemory();
    QDialog::showEvent(event);
}

void AboutBox::showMemory()
{
    // Without a status both labels keep their last text, which is blank until a first reading
    // succeeds.
    const auto status = platform::memoryStatus();
    if (!status)
        return;
    // The fixed English locale groups digits with commas whatever the system's settings: 16777216
    // becomes "16,777,216 KB".
    physicalMemoryLabel->setText(QLocale(QLocale::English).toString(status->totalKb) + QStringLiteral(" KB"));
    // arg replaces %1 alone; the lone percent sign stays, giving "42 %".
    memoryInUseLabel->setText(QStringLiteral("%1 %").arg(status->loadPercent));
}
