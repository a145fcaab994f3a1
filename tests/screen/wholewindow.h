// What a user sees of a window as a whole on a screen of 1280 x 800: all of
// it on the screen, and its controls without scrolling.
#pragma once

#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include "animation/in_between_maker.h"
#include "screenwindows.h"

namespace screenwindows {

// A window whose controls scroll when the screen is too small for them shows
// them all on a screen of 1280 x 800: its rows are laid out to fit.
inline QStringList scrolledAway(const QWidget* window)
{
    QStringList faults;
    for (const auto* scroll : window->findChildren<QScrollArea*>(window->objectName() + QStringLiteral("Scroll")))
        for (const QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
            if (bar->isVisible())
                faults << QStringLiteral("its controls scroll %5 (%1 x %2 shown of %3 x %4; %6 at that width)")
                              .arg(scroll->viewport()->width())
                              .arg(scroll->viewport()->height())
                              .arg(scroll->widget()->minimumSizeHint().width())
                              .arg(scroll->widget()->minimumSizeHint().height())
                              .arg(bar->orientation() == Qt::Vertical ? "down" : "across")
                              .arg(scroll->widget()->heightForWidth(scroll->viewport()->width()));
    return faults;
}

inline QStringList offScreen(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    if (screenwindows::available().contains(outer))
        return {};
    return {QStringLiteral("at (%1,%2 %3x%4) leaves the screen")
                .arg(outer.x())
                .arg(outer.y())
                .arg(outer.width())
                .arg(outer.height())};
}


} // namespace screenwindows
