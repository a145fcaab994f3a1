// The program's windows as a user opens them, each with the window it is
// opened from, on the test screen of 1280 x 800.
#pragma once

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "app/windows.h"

namespace screenwindows {

struct Opened {
    const char* name;
    std::function<QWidget*()> window;
    std::function<QWidget*()> owner;
    std::function<void()> open; // as the user opens it, the owner shown
};

inline QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

inline void trigger(QWidget* window, const char* item)
{
    window->findChild<QAction*>(QLatin1String(item))->trigger();
}

// What must stay in sight of a window: its menus' titles and its tool bars.
inline std::vector<QRect> barsOf(const QWidget* window, const std::vector<const QWidget*>& toolBars)
{
    std::vector<QRect> bars;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!bar->isVisible() || bar->window() != window)
            continue;
        QRect titles;
        for (QAction* menu : bar->actions())
            if (menu->isVisible())
                titles |= bar->actionGeometry(menu);
        bars.emplace_back(bar->mapToGlobal(titles.topLeft()), titles.size());
    }
    for (const QWidget* toolBar : toolBars)
        if (toolBar->isVisible())
            bars.emplace_back(toolBar->mapToGlobal(QPoint(0, 0)), toolBar->size());
    return bars;
}

} // namespace screenwindows
