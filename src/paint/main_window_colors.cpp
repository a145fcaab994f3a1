// The main window's colour swatches: the 16 custom colours over the colour
// grid with their ".clrs" files, and the pop-up panel of 9 favourites.
#include "app/main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <algorithm>

#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "app/windows.h"
#include "paint/colorgrid.h"
#include "paint/tools_window.h"
#include "paint/swatchcontrol.h"
#include "platform/imagecontrol.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// An empty name stands for the default palette in the program folder. Code that gets its name from
// a dialog must therefore stop on an empty answer itself.
QString colourFile(const QString& fileName)
{
    return fileName.isEmpty() ? platform::programFolder() + QStringLiteral("bin/pal.clrs") : fileName;
}

QString favouritesFile()
{
    return platform::programFolder() + QStringLiteral("bin/smpal.fle");
}

void reportWriteFailure()
{
    informationDialog->mbox(QStringLiteral("Unable to write to disk"), QString(), QString(), QString(), QString(),
                    InformationDialog::OkOnly);
}

const QString kColourFilter = QStringLiteral("Colors (*.clrs)|*.clrs");

// Shared by the two "Replace" boxes, one for the custom colours and one for the favourites. Being
// a free function, it has no tr of its own and borrows QObject's.
QCheckBox* replaceBox(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(QObject::tr("Replace"), parent), name);
    QFont small = box->font();
    small.setPointSize(7);
    box->setFont(small);
    return box;
}

// The hint is passed twice, as the button's caption and as its tool tip.
QToolButton* smallButton(QWidget* parent, const char* name, const QString& hint)
{
    QToolButton* button = speedButton(parent, name, hint, hint);
    // The colour bar is a single row of 32 pixels: the buttons go two rows
    // to a bar under "Replace".
    button->setIconSize(QSize(12, 12));
    button->setFixedSize(16, 14);
    return button;
}

} // namespace

void MainWindow::buildSwatches()
{
    // Covers the colour grid while shown; "Windows colors" uncovers it.
    Panel4 = named(new QFrame(panelcolor), "Panel4");
    // The panel and the grid share a parent, so the grid's geometry can be taken over as it is. It
    // is copied once: if the grid is moved later, the panel has to be moved too.
    Panel4->setGeometry(cogrid->geometry());
    cogrid->hide();
    auto* grid = new QGridLayout(Panel4);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Two rows of eight: index 11 goes to row 1, column 3. The index is captured by value, so the
    // handler still knows its swatch after the loop has ended. The controls read their colours
    // from the shared swatches object, which must outlive them.
    for (int i = 0; i < SwatchColors::CustomCount; ++i) {
        auto* swatch = new SwatchControl(swatches, i, Panel4);
        swatch->setObjectName(i == 0 ? QStringLiteral("Sh1e2") : QStringLiteral("sh%1e2").arg(i + 1));
        grid->addWidget(swatch, i / 8, i % 8);
        customSwatches[i] = swatch;
        connect(swatch, &SwatchControl::OnMouseUp, this,
                [this, i](Qt::MouseButton button) { customSwatchUp(button, i); });
    }

    // The swatches' own controls follow the pen width: "Replace" over the
    // colour-file buttons.
    auto* controls = named(new QFrame(panelcolor), "swatchcontrols");
    auto* column = new QGridLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    chkshe2 = replaceBox(controls, "chkshe2");
    chkshe2->setToolTip(tr("Click on color to replace with current when selected."));
    SpeedButton62 = smallButton(controls, "SpeedButton62", tr("Load colors"));
    SpeedButton56 = smallButton(controls, "SpeedButton56", tr("Save colors"));
    SpeedButton61 = smallButton(controls, "SpeedButton61", tr("Auxillary favorite colors"));
    SpeedButton45 = smallButton(controls, "SpeedButton45", tr("Windows colors"));
    SpeedButton47 = smallButton(controls, "SpeedButton47", tr("Custom colors"));
    // Spans five columns, one for each button in the row below. Another button there needs a wider
    // span here.
    column->addWidget(chkshe2, 0, 0, 1, 5);
    int at = 0;
    for (QToolButton* button : {SpeedButton62, SpeedButton56, SpeedButton61, SpeedButton45, SpeedButton47})
        column->addWidget(button, 1, at++);
    // right() is the last pixel inside the spin box, so adding 4 leaves three free pixels. A spin
    // box 48 wide at 306 ends at 353, and the controls start at 357.
    controls->setGeometry(QRect(QPoint(spinpen->geometry().right() + 4, 0), controls->sizeHint()));

    Panel6 = panel(panelcolor, "Panel6");
    auto* favouriteRow = new QHBoxLayout(Panel6);
    favouriteRow->setContentsMargins(1, 1, 1, 1);
    favouriteRow->setSpacing(1);
    // Same pattern as the custom swatches, in one row and over the separate favourites object.
    // Index 1 is the one whose object name starts with a small letter, "sh2e".
    for (int i = 0; i < SwatchColors::FavouriteCount; ++i) {
        auto* swatch = new SwatchControl(favourites, i, Panel6);
        swatch->setObjectName(i == 0 || i >= 2 ? QStringLiteral("Sh%1e").arg(i + 1) : QStringLiteral("sh2e"));
        favouriteRow->addWidget(swatch);
        favouriteSwatches[i] = swatch;
        connect(swatch, &SwatchControl::OnMouseUp, this,
                [this, i](Qt::MouseButton button) { favouriteSwatchUp(button, i); });
    }
    chkshe = replaceBox(Panel6, "chkshe");
    favouriteRow->addWidget(chkshe);
    SpeedButton63 = smallButton(Panel6, "SpeedButton63", tr("Close"));
    favouriteRow->addWidget(SpeedButton63);
    // Over the colour grid and the gradient strip, ending before "L", "R" and
    // the pen width.
    const QSize favouritesSize = Panel6->sizeHint();
    // Right-aligned against "L" with two pixels between, but not further left than the grid. With
    // "L" at 262, a panel 180 wide starts at 80; one 230 wide would start at 30 and is held at 44,
    // where it reaches past "L".
    Panel6->setGeometry(QRect(QPoint(std::max(cogrid->x(), SpeedButton11->x() - 2 - favouritesSize.width()), 2),
                              favouritesSize));
    Panel6->hide();

    connect(SpeedButton62, &QToolButton::clicked, this, &MainWindow::SpeedButton62Click);
    connect(SpeedButton56, &QToolButton::clicked, this, &MainWindow::SpeedButton56Click);
    connect(SpeedButton61, &QToolButton::clicked, this, &MainWindow::SpeedButton61Click);
    connect(SpeedButton63, &QToolButton::clicked, this, &MainWindow::SpeedButton63Click);
    // This button and the next swap the grid and the swatch panel, which share one place. Both
    // calls are needed in each handler so that exactly one of the two is left showing.
    connect(SpeedButton45, &QToolButton::clicked, this, [this] {
        Panel4->hide();
        cogrid->show();
    });
    connect(SpeedButton47, &QToolButton::clicked, this, [this] {
        cogrid->hide();
        Panel4->show();
    });
}

// Handles left and right releases and ignores other buttons. The "Replace" box and the button
// pressed are passed to swatchClick, which decides what the click means. The swatch and the colour
// box are both refreshed afterwards, so this method need not know which of them changed.
void MainWindow::customSwatchUp(Qt::MouseButton button, int index)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    swatchClick(swatches, index, chkshe2->isChecked(), button == Qt::RightButton, toolsWindow->forecolor, toolsWindow->backcolor);
    customSwatches[index]->update();
    toolsWindow->showColourBox();
}

// The same path as customSwatchUp, with the favourites' own colours, controls and "Replace" box. A
// change to one of the two methods usually belongs in the other.
void MainWindow::favouriteSwatchUp(Qt::MouseButton button, int index)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    swatchClick(favourites, index, chkshe->isChecked(), button == Qt::RightButton, toolsWindow->forecolor,
                toolsWindow->backcolor);
    favouriteSwatches[index]->update();
    toolsWindow->showColourBox();
}

void MainWindow::loadcolors(const QString& fileName)
{
    // A file that can't be read, or whose lines takeLines does not accept, ends quietly here
    // without a message or a repaint.
    if (const auto lines = platform::readLines(colourFile(fileName)); lines && swatches.takeLines(*lines))
        Panel4->update();
}

// Unlike a failed load, a failed write is reported to the user. An empty name writes to the
// default palette.
void MainWindow::savecolors(const QString& fileName)
{
    if (!platform::writeLines(colourFile(fileName), swatches.toLines()))
        reportWriteFailure();
}

void MainWindow::SpeedButton62Click()
{
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("clrs");
    const QString chosen = platform::ui::getOpenFileName(this, tr("Load colors"), QStringLiteral("colors2.clrs"),
                                                         kColourFilter, nullptr, options);
    // Cancelling returns an empty name. Passed on, it would load the default palette through
    // colourFile instead of doing nothing.
    if (!chosen.isEmpty())
        loadcolors(chosen);
}

void MainWindow::SpeedButton56Click()
{
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("clrs");
    const QString chosen = platform::ui::getSaveFileName(this, tr("Save colors"), QStringLiteral("colors2.clrs"),
                                                         kColourFilter, nullptr, options);
    // The check matters more here than for loading: a cancelled dialog would otherwise write the
    // current colours over the default palette.
    if (!chosen.isEmpty())
        savecolors(chosen);
}

// Opening reads the favourites from disk and closing writes them back, so changes reach the file
// when the panel is closed with its button. If the file can't be read, the panel still opens with
// the colours in memory.
void MainWindow::SpeedButton61Click()
{
    Panel6->show();
    // The panel overlaps controls with the same parent, so it has to be brought in front of them.
    Panel6->raise();
    if (const auto lines = platform::readLines(favouritesFile()); lines && favourites.takeLines(*lines))
        Panel6->update();
}

void MainWindow::SpeedButton63Click()
{
    if (!platform::writeLines(favouritesFile(), favourites.toLines()))
        reportWriteFailure();
    // The panel closes even when the write failed; the colours then remain in memory.
    Panel6->hide();
}
