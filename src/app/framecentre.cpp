#include "app/framecentre.h"

#include <QLayout>
#include <algorithm>

#include "app/pagecontrol.h"

FrameCentre::FrameCentre(QWidget* parent) : QWidget(parent) {}

void FrameCentre::setParts(PageControl* tabs, QWidget* sideBand)
{
    tabs_ = tabs;
    sideBand_ = sideBand;
    updateGeometry();
}

QSize FrameCentre::minimumSizeHint() const
{
    if (!tabs_)
        return QWidget::minimumSizeHint();
    // The side band has a fixed width and counts while it is hidden, so the
    // tabs that show it find its room at any window size.
    const int band = sideBand_->minimumWidth();
    // A tool bar of fixed height needs that height; a hidden one nothing.
    const QSize barLeast = layout()->itemAt(0)->minimumSize();
    const int width = std::max(barLeast.width(), tabs_->minimumSizeHint().width() + band);
    // The tab buttons wrap onto more rows as the window narrows. The side
    // band's buttons give way in height as they always have: a paste adds its
    // pages to the band, and the window keeps its size for them.
    return QSize(width, barLeast.height() + tabs_->minimumHeightForWidth(width - band));
}

void FrameCentre::setRolledUp(bool rolledUp)
{
    setMinimumHeight(rolledUp ? 1 : 0);
}

bool FrameCentre::rolledUp() const
{
    return minimumHeight() > 0;
}
