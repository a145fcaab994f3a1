// The floating clip's controls: its mask and outline frame over the page, the
// paste panel's move and size page "1" and its effects and rotation page "2",
// and the paste-intensity menu.
#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/framebuilding.h"
#include "app/updown.h"
#include "paint/clipframe.h"
#include "platform/imagecontrol.h"
#include "platform/spinbutton.h"
#include "platform/ui/letrun.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// Starts from the frame's usual speed button and then shrinks it, so these settings must follow
// speedButton to override its own. With the expanding width, two buttons in a row share the space.
QToolButton* clipButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    QToolButton* button = speedButton(parent, name, caption, hint);
    QFont small = button->font();
    small.setPointSize(7);
    button->setFont(small);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(18);
    return button;
}

platform::SpinButton* spinButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* spin = named(new platform::SpinButton(parent), QLatin1String(name));
    // The hint has to be set here, before captioned copies it to the label.
    spin->setToolTip(hint);
    return spin;
}

// A spin button with its short caption above or beside it, as the band is
// narrow and short.
QLayout* captioned(QWidget* parent, const QString& caption, platform::SpinButton* spin, Qt::Orientation way)
{
    auto* label = new QLabel(caption, parent);
    QFont small = label->font();
    small.setPointSize(7);
    label->setFont(small);
    label->setAlignment(Qt::AlignCenter);
    label->setBuddy(spin);
    label->setToolTip(spin->toolTip());
    // The layout is made without a parent; the caller's addLayout takes it over. The label and the
    // spin button already belong to the parent widget, so the layout only places them.
    auto* line = new QBoxLayout(way == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    line->setSpacing(0);
    line->addWidget(label);
    // Aligning the button across the line's direction keeps it at its own size instead of
    // stretching it to the width or height of the line.
    line->addWidget(spin, 0, way == Qt::Vertical ? Qt::AlignHCenter : Qt::AlignVCenter);
    return line;
}

} // namespace

// Fills panels that must already exist: pageScrollArea with its widget, pastepanel1, ppanel with
// its layout, and SpeedButton1. The cast of ppanel's layout to QVBoxLayout is not checked at run
// time, so that layout must really be one. All widgets are made before the connections at the end,
// which use their pointers.
void MainWindow::buildClipControls()
{
    QWidget* content = pageScrollArea->widget();
    // The mask and the frame are children of the scrolled widget, not of the scroll area, so they
    // move with the page when it scrolls. Both start hidden.
    mask1 = named(new platform::ImageControl(content), "mask1");
    mask1->hide();
    Shape1 = named(new ClipFrame(content), "Shape1");
    Shape1->hide();

    // The paste panel's pages take the band's whole width.
    pastepanel1->layout()->setContentsMargins(0, 0, 0, 0);
    ppanel->layout()->setContentsMargins(0, 0, 0, 0);
    ppanel->layout()->setSpacing(1);

    // Page "1": move and size.
    auto* moveAndSize = static_cast<QVBoxLayout*>(ppanel->layout());
    // A grid of three by three with the arrows in the middle of each side; the four corners stay
    // empty.
    auto* arrows = new QGridLayout;
    arrows->setSpacing(0);
    paste1up = clipButton(ppanel, "paste1up", QStringLiteral("↑"), tr("Move Clip up 1"));
    paste1left = clipButton(ppanel, "paste1left", QStringLiteral("←"), tr("Move Clip Left 1"));
    paste1right = clipButton(ppanel, "paste1right", QStringLiteral("→"), tr("Move Clip Right 1"));
    paste1dn = clipButton(ppanel, "paste1dn", QStringLiteral("↓"), tr("Move Clip Down 1"));
    arrows->addWidget(paste1up, 0, 1);
    arrows->addWidget(paste1left, 1, 0);
    arrows->addWidget(paste1right, 1, 2);
    arrows->addWidget(paste1dn, 2, 1);
    // "Done" sits in the middle of the arrows: the band has no height to spare.
    SpeedButton3 = clipButton(ppanel, "SpeedButton3", tr("Done"), tr("Done Pasteing"));
    arrows->addWidget(SpeedButton3, 1, 1);
    // Inserting at 0 and then at 1 puts the arrows and the size steps above what the layout
    // already holds, while the later addLayout and addWidget calls append below it.
    int at = 0;
    moveAndSize->insertLayout(at++, arrows);
    auto* steps = new QHBoxLayout;
    steps->setSpacing(1);
    SpeedButton4 = clipButton(ppanel, "SpeedButton4", QStringLiteral("1/2"), tr("Half Size"));
    SpeedButton5 = clipButton(ppanel, "SpeedButton5", QStringLiteral("x2"), tr("Twice Size"));
    steps->addWidget(SpeedButton4);
    steps->addWidget(SpeedButton5);
    moveAndSize->insertLayout(at, steps);
    // "Initial Size" follows, then the size and move spin buttons.
    SpeedButton1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* sizes = new QHBoxLayout;
    sizes->setSpacing(1);
    // Only the up and down clicks of these buttons are used, each as one relative step; the
    // corrections themselves are kept in members of the window.
    pastezoomedit1 = spinButton(ppanel, "pastezoomedit1", tr("Change Size of Clip"));
    pwedit1 = spinButton(ppanel, "pwedit1", tr("Change Width of Clip"));
    phedit1 = spinButton(ppanel, "phedit1", tr("Change Height of Clip"));
    sizes->addLayout(captioned(ppanel, tr("Size"), pastezoomedit1, Qt::Vertical));
    sizes->addLayout(captioned(ppanel, tr("Wide"), pwedit1, Qt::Vertical));
    sizes->addLayout(captioned(ppanel, tr("High"), phedit1, Qt::Vertical));
    moveAndSize->addLayout(sizes);
    auto* tens = new QHBoxLayout;
    tens->setSpacing(1);
    LRedit1 = spinButton(ppanel, "LRedit1", tr("Move Clip Left / Right 10"));
    UDedit1 = spinButton(ppanel, "UDedit1", tr("Move Clip Up / Down 10"));
    tens->addLayout(captioned(ppanel, QStringLiteral("←→"), LRedit1, Qt::Horizontal));
    tens->addLayout(captioned(ppanel, QStringLiteral("↑↓"), UDedit1, Qt::Horizontal));
    moveAndSize->addLayout(tens);
    dragbox1 = named(new QCheckBox(tr("Drag"), ppanel), "dragbox1");
    dragbox1->setToolTip(tr("Don't erase Previous while dragging"));
    // This small font is used again for Edit6 on page "2".
    QFont small = dragbox1->font();
    small.setPointSize(7);
    dragbox1->setFont(small);
    moveAndSize->addWidget(dragbox1);

    // Page "2": effects and rotation.
    auto* effects = new QGridLayout(ppanel2);
    // The grid was installed on ppanel2 by its constructor. A widget takes only one layout, so
    // ppanel2 must not have one before this.
    effects->setContentsMargins(0, 0, 0, 0);
    effects->setSpacing(1);
    SpeedButton6 = clipButton(ppanel2, "SpeedButton6", tr("Dark"), tr("Dark Imprint Clip on Surface"));
    SpeedButton7 = clipButton(ppanel2, "SpeedButton7", tr("Light"), tr("Light Imprint Clip on Surface"));
    BitBtn14 = clipButton(ppanel2, "BitBtn14", tr("Shadow"), tr("Drop Shadow"));
    BitBtn48 = clipButton(ppanel2, "BitBtn48", tr("3D +"), tr("#D text effects for LARGE fonts"));
    BitBtn49 = clipButton(ppanel2, "BitBtn49", tr("3D"), tr("3D Text Effects for LARGE Fonts"));
    flpmirbut = clipButton(ppanel2, "flpmirbut", tr("Mirror"), tr("Mirror Clip Image"));
    BitBtn19 = clipButton(ppanel2, "BitBtn19", tr("Emboss"), tr("Emboss"));
    SpeedButton18 = clipButton(ppanel2, "SpeedButton18", tr("Rotate Clip"), tr("Rotate Clip"));
    effects->addWidget(SpeedButton6, 0, 0);
    effects->addWidget(SpeedButton7, 0, 1);
    // The grid has two columns; a button with a row to itself spans both.
    effects->addWidget(BitBtn14, 1, 0, 1, 2);
    effects->addWidget(BitBtn48, 2, 0);
    effects->addWidget(BitBtn49, 2, 1);
    effects->addWidget(flpmirbut, 3, 0, 1, 2);
    effects->addWidget(BitBtn19, 4, 0, 1, 2);
    effects->addWidget(SpeedButton18, 5, 0, 1, 2);
    auto* angle = new QHBoxLayout;
    angle->setSpacing(0);
    Edit6 = named(new QLineEdit(QStringLiteral("15"), ppanel2), "Edit6");
    Edit6->setFont(small);
    Edit6->setMinimumWidth(28);
    UpDown3 = named(new UpDown(Edit6, 360, ppanel2), "UpDown3");
    angle->addWidget(Edit6, 1);
    angle->addWidget(UpDown3);
    effects->addLayout(angle, 6, 0, 1, 2);
    pasterotedit1 = named(new QSpinBox(ppanel2), "pasterotedit1");
    pasterotedit1->setRange(0, 360);
    // Matches the 15 that Edit6 starts with. The textChanged signal is connected only further
    // down, so Edit6Change does not run for that starting text.
    pasterotedit1->setValue(15);
    pasterotedit1->hide();
    SpeedButton64 = clipButton(ppanel2, "SpeedButton64", QStringLiteral("45"), QString());
    SpeedButton66 = clipButton(ppanel2, "SpeedButton66", QStringLiteral("90"), QString());
    BitBtn51 = clipButton(ppanel2, "BitBtn51", QStringLiteral("180"), QString());
    BitBtn53 = clipButton(ppanel2, "BitBtn53", QStringLiteral("270"), QString());
    effects->addWidget(SpeedButton64, 7, 0);
    effects->addWidget(SpeedButton66, 7, 1);
    effects->addWidget(BitBtn51, 8, 0);
    effects->addWidget(BitBtn53, 8, 1);
    // Row 9 is empty and takes all the spare height, which keeps rows 0 to 8 together at the top.
    effects->setRowStretch(9, 1);

    PopupMenu3 = named(new QMenu(this), "PopupMenu3");
    // Each row gives one menu item its object name, its caption and the three values for
    // pasteIntensityClick, so another intensity needs only another row. Pastedark1 is the one row
    // that passes false for clearsTextBlend.
    const struct {
        const char* name;
        const char* caption;
        int intensity, strength;
        bool clearsTextBlend;
    } strengths[] = {
        {"PasteVeryLight1", "Paste Very Light", 60, 1, true}, {"Pastelightly1", "Paste lightly", 100, 2, true},
        {"Pastemedium1", "Paste medium", 130, 3, true},       {"Pastedark1", "Paste dark", 180, 4, false},
        {"Pasteverydark1", "Paste very dark", 200, 5, true},
    };
    for (const auto& s : strengths) {
        QAction* item = PopupMenu3->addAction(tr(s.caption));
        item->setObjectName(QLatin1String(s.name));
        // The lambda runs long after this function has returned, when the table and s are gone, so
        // the values are copied into locals and captured by value.
        const int intensity = s.intensity, strength = s.strength;
        const bool clears = s.clearsTextBlend;
        connect(item, &QAction::triggered, this,
                [this, intensity, strength, clears] { pasteIntensityClick(intensity, strength, clears); });
    }
    PopupMenu3->addSeparator();
    InstallYourLogo1 = PopupMenu3->addAction(tr("Install Your Logo"));
    InstallYourLogo1->setObjectName(QStringLiteral("InstallYourLogo1"));
    connect(InstallYourLogo1, &QAction::triggered, this, &MainWindow::InstallYourLogo1Click);
    // The state is read from logomode each time the menu is about to open, so code that changes
    // logomode need not touch this item.
    connect(PopupMenu3, &QMenu::aboutToShow, this, [this] { InstallYourLogo1->setEnabled(logomode); });

    // The four arrows move the clip by one pixel, with x growing to the right and y downwards, and
    // call put_paste only after the move.
    connect(paste1left, &QToolButton::clicked, this, [this] {
        moveClip(-1, 0);
        put_paste();
    });
    connect(paste1right, &QToolButton::clicked, this, [this] {
        moveClip(1, 0);
        put_paste();
    });
    connect(paste1up, &QToolButton::clicked, this, [this] {
        moveClip(0, -1);
        put_paste();
    });
    connect(paste1dn, &QToolButton::clicked, this, [this] {
        moveClip(0, 1);
        put_paste();
    });
    // The down click adds and the up click subtracts: for LRedit1 down means 10 to the right and
    // up 10 to the left; for UDedit1 down means 10 down and up 10 up.
    connect(LRedit1, &platform::SpinButton::downClick, this, [this] {
        moveClip(10, 0);
        put_paste();
    });
    connect(LRedit1, &platform::SpinButton::upClick, this, [this] {
        moveClip(-10, 0);
        put_paste();
    });
    connect(UDedit1, &platform::SpinButton::downClick, this, [this] {
        moveClip(0, 10);
        put_paste();
    });
    connect(UDedit1, &platform::SpinButton::upClick, this, [this] {
        moveClip(0, -10);
        put_paste();
    });
    // The correction comes in by reference, so the window's member itself is changed, and before
    // updateclipsize runs. Two up clicks on "High" add 2 to cliphitadd, with an update after each.
    // The corrections for size, width and height are kept apart.
    const auto resize = [this](int& correction, int by) {
        correction += by;
        updateclipsize();
    };
    connect(pastezoomedit1, &platform::SpinButton::upClick, this, [this, resize] { resize(clipsizeadd, 1); });
    connect(pastezoomedit1, &platform::SpinButton::downClick, this, [this, resize] { resize(clipsizeadd, -1); });
    connect(pwedit1, &platform::SpinButton::upClick, this, [this, resize] { resize(clipwidadd, 1); });
    connect(pwedit1, &platform::SpinButton::downClick, this, [this, resize] {
        clipsizing = true;
        resize(clipwidadd, -1);
    });
    connect(phedit1, &platform::SpinButton::upClick, this, [this, resize] { resize(cliphitadd, 1); });
    connect(phedit1, &platform::SpinButton::downClick, this, [this, resize] { resize(cliphitadd, -1); });
    connect(SpeedButton1, &QToolButton::clicked, this, &MainWindow::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &MainWindow::SpeedButton3Click);
    // The handler's name does not follow the button: "1/2" runs PrintText1Click.
    connect(SpeedButton4, &QToolButton::clicked, this, &MainWindow::PrintText1Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &MainWindow::SpeedButton5Click);

    // The two imprint buttons share one method and differ only in its argument, false for Dark and
    // true for Light. In the same way backshadowit gets false from "3D +" and true from "3D".
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { imprintButton(false); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { imprintButton(true); });
    connect(BitBtn14, &QToolButton::clicked, this, &MainWindow::shadowit);
    connect(BitBtn48, &QToolButton::clicked, this, [this] { backshadowit(false); });
    connect(BitBtn49, &QToolButton::clicked, this, [this] { backshadowit(true); });
    connect(flpmirbut, &QToolButton::clicked, this, &MainWindow::flpmirbutClick);
    connect(BitBtn19, &QToolButton::clicked, this, &MainWindow::BitBtn19Click);
    connect(SpeedButton18, &QToolButton::clicked, this, &MainWindow::SpeedButton18Click);
    connect(Edit6, &QLineEdit::textChanged, this, &MainWindow::Edit6Change);
    // The fixed angles go through Edit6 rather than straight to the rotation, so the box shows the
    // angle last used.
    const std::pair<QToolButton*, const char*> turns[] = {
        {SpeedButton64, "45"}, {SpeedButton66, "90"}, {BitBtn51, "180"}, {BitBtn53, "270"}};
    for (const auto& [button, degrees] : turns) {
        // Each lambda keeps its own copy of the text, as the table ends with this function.
        const QString text = QLatin1String(degrees);
        connect(button, &QToolButton::clicked, this, [this, text] {
            // When the text differs, setText emits textChanged at once, so Edit6Change has run
            // before SpeedButton18Click, the handler of "Rotate Clip". Clicking 90 therefore acts
            // like typing 90 and pressing that button. If the box already holds the same text, no
            // signal is sent and the rotation still runs.
            Edit6->setText(text);
            platform::ui::letRun();
            SpeedButton18Click();
        });
    }
}
