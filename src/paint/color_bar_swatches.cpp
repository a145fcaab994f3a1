// The colour bar's swatches: the 16 custom colours over the colour grid with
// their ".clrs" files, and the pop-up panel of 9 favourites.
#include "paint/color_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <algorithm>

#include "app/framebuilding.h"
#include "app/information_dialog.h"
#include "paint/colorgrid.h"
#include "paint/swatchcontrol.h"
#include "model/painttools.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/named.h"

using platform::ui::named;

namespace {

// An empty name stands for the default file, so callers taking a name from a dialog must stop a
// cancelled, empty answer before it gets here.
QString colourFile(const QString& fileName)
{
    return fileName.isEmpty() ? platform::programFolder() + QStringLiteral("bin/pal.clrs") : fileName;
}

QString favouritesFile()
{
    return platform::programFolder() + QStringLiteral("bin/smpal.fle");
}

const QString kColourFilter = QStringLiteral("Colors (*.clrs)|*.clrs");

QCheckBox* replaceBox(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(QObject::tr("Replace"), parent), name);
    QFont small = box->font();
    small.setPointSize(7);
    box->setFont(small);
    return box;
}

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

// Builds the custom swatches, the small buttons and the favourites panel, then connects them. It
// reads the geometry of colourGrid, penWidthSpin and leftColourButton, so the constructor must
// have placed those first.
void ColorBar::buildSwatches()
{
    // Covers the colour grid while shown; "Windows colors" uncovers it.
    customSwatchPanel = named(new QFrame(this), "customSwatchPanel");
    customSwatchPanel->setGeometry(colourGrid->geometry());
    // The grid and the swatches share one place, and the bar starts with the swatches showing.
    colourGrid->hide();
    auto* grid = new QGridLayout(customSwatchPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < SwatchColors::CustomCount; ++i) {
        auto* swatch = named(new SwatchControl(customColours_, i, customSwatchPanel),
                             QStringLiteral("customSwatch%1").arg(i + 1));
        // Eight to a row: i = 11 goes to row 1, column 3.
        grid->addWidget(swatch, i / 8, i % 8);
        customSwatches[i] = swatch;
        // The index is captured by value, as the loop variable is gone by the time of a click. It
        // picks the same entry in customSwatches and in customColours_.
        connect(swatch, &SwatchControl::OnMouseUp, this,
                [this, i](Qt::MouseButton button) { customSwatchClicked(button, i); });
    }

    // The swatches' own controls follow the pen width: "Replace" over the
    // colour-file buttons.
    auto* controls = named(new QFrame(this), "swatchControls");
    auto* column = new QGridLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    replaceCustomCheck = replaceBox(controls, "replaceCustomCheck");
    replaceCustomCheck->setToolTip(tr("Click on color to replace with current when selected."));
    loadColoursButton = smallButton(controls, "loadColoursButton", tr("Load colors"));
    saveColoursButton = smallButton(controls, "saveColoursButton", tr("Save colors"));
    favouritesButton = smallButton(controls, "favouritesButton", tr("Auxillary favorite colors"));
    colourGridButton = smallButton(controls, "colourGridButton", tr("Windows colors"));
    customColoursButton = smallButton(controls, "customColoursButton", tr("Custom colors"));
    // Spans five columns, one for each button in the row below; another button needs a wider span.
    column->addWidget(replaceCustomCheck, 0, 0, 1, 5);
    int at = 0;
    for (QToolButton* button :
         {loadColoursButton, saveColoursButton, favouritesButton, colourGridButton, customColoursButton})
        column->addWidget(button, 1, at++);
    // Placed by hand once filled, because sizeHint() depends on the content. right() is the last
    // pixel inside the spin box, so + 4 leaves a gap of 3: a box from 306 to 353 puts the controls
    // at 357.
    controls->setGeometry(QRect(QPoint(penWidthSpin->geometry().right() + 4, 0), controls->sizeHint()));

    favouritesPanel = panel(this, "favouritesPanel");
    auto* favouriteRow = new QHBoxLayout(favouritesPanel);
    favouriteRow->setContentsMargins(1, 1, 1, 1);
    favouriteRow->setSpacing(1);
    for (int i = 0; i < SwatchColors::FavouriteCount; ++i) {
        auto* swatch = named(new SwatchControl(favouriteColours_, i, favouritesPanel),
                             QStringLiteral("favouriteSwatch%1").arg(i + 1));
        favouriteRow->addWidget(swatch);
        favouriteSwatches[i] = swatch;
        connect(swatch, &SwatchControl::OnMouseUp, this,
                [this, i](Qt::MouseButton button) { favouriteSwatchClicked(button, i); });
    }
    replaceFavouriteCheck = replaceBox(favouritesPanel, "replaceFavouriteCheck");
    favouriteRow->addWidget(replaceFavouriteCheck);
    closeFavouritesButton = smallButton(favouritesPanel, "closeFavouritesButton", tr("Close"));
    favouriteRow->addWidget(closeFavouritesButton);
    // Over the colour grid and the gradient strip, ending before "L", "R" and
    // the pen width.
    const QSize favouritesSize = favouritesPanel->sizeHint();
    // Right-aligned to end 2 pixels before "L": with "L" at 262, a panel 200 wide starts at 60.
    // One 230 wide would start at 30, so it is held at the grid's left edge, 44, and reaches
    // further right instead.
    favouritesPanel->setGeometry(
        QRect(QPoint(std::max(colourGrid->x(), leftColourButton->x() - 2 - favouritesSize.width()), 2),
              favouritesSize));
    // Hidden explicitly so that it does not appear with the bar; showFavourites() brings it up.
    favouritesPanel->hide();

    connect(loadColoursButton, &QToolButton::clicked, this, &ColorBar::loadColoursFromFile);
    connect(saveColoursButton, &QToolButton::clicked, this, &ColorBar::saveColoursToFile);
    connect(favouritesButton, &QToolButton::clicked, this, &ColorBar::showFavourites);
    connect(closeFavouritesButton, &QToolButton::clicked, this, &ColorBar::closeFavourites);
    // This handler and the next each hide one of the two and show the other, so exactly one of
    // them is on view after either click.
    connect(colourGridButton, &QToolButton::clicked, this, [this] {
        customSwatchPanel->hide();
        colourGrid->show();
    });
    connect(customColoursButton, &QToolButton::clicked, this, [this] {
        colourGrid->hide();
        customSwatchPanel->show();
    });
}

// Hands the click to swatchClick() with the state of "Replace", then passes the resulting colours
// on to the tools.
void ColorBar::customSwatchClicked(Qt::MouseButton button, int index)
{
    // Other buttons, such as the middle one, neither pick nor replace a colour.
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // Local copies of the tools' colours: whatever swatchClick() leaves in them goes back through
    // a single setColours() call, so the tools get both together.
    platform::TColor fore = tools_.foreColour(), back = tools_.backColour();
    swatchClick(customColours_, index, replaceCustomCheck->isChecked(), button == Qt::RightButton, fore, back);
    // Repainted on each accepted click, since with "Replace" checked the swatch's own colour may
    // have changed.
    customSwatches[index]->update();
    tools_.setColours(fore, back);
}

// The favourites' counterpart of customSwatchClicked(), with its own colour set and its own
// "Replace" box.
void ColorBar::favouriteSwatchClicked(Qt::MouseButton button, int index)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    platform::TColor fore = tools_.foreColour(), back = tools_.backColour();
    swatchClick(favouriteColours_, index, replaceFavouriteCheck->isChecked(), button == Qt::RightButton, fore, back);
    favouriteSwatches[index]->update();
    tools_.setColours(fore, back);
}

// Takes the colours only if the file can be read and takeLines() accepts its lines; otherwise the
// panel is not repainted and the user gets no message. That lets it be called when the file does
// not exist yet.
void ColorBar::loadCustomColours(const QString& fileName)
{
    if (const auto lines = platform::readLines(colourFile(fileName)); lines && customColours_.takeLines(*lines))
        customSwatchPanel->update();
}

// Unlike loading, a failed save is reported to the user.
void ColorBar::saveCustomColours(const QString& fileName)
{
    if (!platform::writeLines(colourFile(fileName), customColours_.toLines()))
        reportWriteFailure();
}

void ColorBar::loadColoursFromFile()
{
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("clrs");
    const QString chosen = platform::ui::getOpenFileName(window(), tr("Load colors"), QStringLiteral("colors2.clrs"),
                                                         kColourFilter, nullptr, options);
    // Cancelling gives an empty name. Passed on, it would mean the default file and load
    // "bin/pal.clrs" instead of doing nothing.
    if (!chosen.isEmpty())
        loadCustomColours(chosen);
}

void ColorBar::saveColoursToFile()
{
    platform::ui::FileDialogOptions options;
    options.defaultSuffix = QStringLiteral("clrs");
    const QString chosen = platform::ui::getSaveFileName(window(), tr("Save colors"), QStringLiteral("colors2.clrs"),
                                                         kColourFilter, nullptr, options);
    // The same guard matters more here: an empty name would write over "bin/pal.clrs" after a
    // cancelled dialog.
    if (!chosen.isEmpty())
        saveCustomColours(chosen);
}

// Reads the favourites file at each opening, so the panel comes up with what closeFavourites()
// last wrote. If the file is missing or its lines are not accepted, the panel still opens.
void ColorBar::showFavourites()
{
    favouritesPanel->show();
    // The panel overlaps sibling controls in the bar and has to be lifted above them.
    favouritesPanel->raise();
    if (const auto lines = platform::readLines(favouritesFile()); lines && favouriteColours_.takeLines(*lines))
        favouritesPanel->update();
}

// Shared by the custom colours and the favourites. The dialog is reached through its slot, which
// must be filled before anything is saved.
void ColorBar::reportWriteFailure()
{
    informationDialog_->mbox(QStringLiteral("Unable to write to disk"), QString(), QString(), QString(), QString(),
                             InformationDialog::OkOnly);
}

// The one place that writes the favourites: colours replaced while the panel is open exist only in
// memory until it is closed here.
void ColorBar::closeFavourites()
{
    if (!platform::writeLines(favouritesFile(), favouriteColours_.toLines()))
        reportWriteFailure();
    // Closes even when the write failed, so an unwritable disk cannot keep the panel open.
    favouritesPanel->hide();
}
