/*
 * Builds the JPEG quality window at fixed positions, with a slider from 10 to 100 and the buttons
 * OK and Cancel. Both buttons close the window, but Cancel first ticks a hidden check box. That
 * tick stays after the window has closed, until something unticks it.
 */
#include "app/jpop1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "platform/screenplace.h"

namespace {

// The parent given here owns the label and deletes it.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect where)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(where);
    return l;
}

} // namespace

Tjpop1::Tjpop1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jpop1"));
    setWindowTitle(QStringLiteral("Jpeg Save Image Quality Options"));
    resize(345, 202);

    Label1 = label(this, "Label1", QStringLiteral("JPEG"), {150, 6, 60, 16});
    Label2 = label(this, "Label2", QStringLiteral("<-----   Smaller Files Less Quality"), {8, 26, 170, 16});
    Label3 = label(this, "Label3", QStringLiteral("Better Quality Larger Files ------>"), {172, 26, 170, 16});
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(36, 46, 270, 30);
    // Must come before setValue: a slider starts with the range 0 to 99, so a value of 100 set
    // first would be cut to 99.
    TrackBar1->setRange(10, 100);
    TrackBar1->setTickInterval(2);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(100);
    Label4 = label(this, "Label4", QStringLiteral("10%"), {8, 52, 28, 16});
    Label5 = label(this, "Label5", QStringLiteral("100%"), {308, 52, 34, 16});
    Label6 = label(this, "Label6", QStringLiteral("Unless space is at a premium set at 100% for best quality"),
                   {8, 86, 330, 16});
    Label7 = label(this, "Label7", QStringLiteral("Save as GIF for smaller file sizes or BMP for best quality"),
                   {8, 106, 330, 16});

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->hide();

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(80, 150, 80, 28);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &Tjpop1::BitBtn1Click);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(185, 150, 80, 28);
    connect(BitBtn2, &QPushButton::clicked, this, &Tjpop1::BitBtn2Click);

    platform::centreOnScreen(this);
}

void Tjpop1::BitBtn1Click()
{
    accept();
}

// The close box also ends in reject, but without the tick, so the result code alone cannot tell
// the two apart. The tick is set first so that it is already there when the dialog finishes.
void Tjpop1::BitBtn2Click()
{
    CheckBox1->setChecked(true);
    reject();
}
