// The program's windows as a user opens them, each with the window it is
// opened from, on the test screen of 1280 x 800.
#pragma once

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "app/windows.h"
#include "testenv.h"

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

// The bars of every other window shown: their menus' titles, the main
// window's page tool bar and the image browser's tool bar.
inline std::vector<QRect> barsOfTheOthers(const QWidget* window)
{
    std::vector<QRect> bars;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup
            || other->windowType() == Qt::ToolTip)
            continue;
        std::vector<const QWidget*> toolBars;
        for (const char* name : {"pageToolBar", "toolBarPanel"})
            if (const auto* toolBar = other->findChild<QWidget*>(QLatin1String(name)); toolBar && toolBar->window() == other)
                toolBars.push_back(toolBar);
        for (const QRect& bar : barsOf(other, toolBars))
            bars.push_back(bar);
    }
    return bars;
}

// Shown, framed by the window system, and placed: what the program does with
// a window once it shows has been done.
inline bool settled(QWidget* window)
{
    // Long enough for a desktop that other builds keep busy.
    // A window the window manager stacks beneath another is never exposed:
    // its frame is what tells it has been managed.
    constexpr int patience = 30000;
    const bool framed = testenv::waitUntil(
        [window] { return window->isVisible() && window->frameGeometry() != window->geometry(); }, patience);
    QCoreApplication::processEvents();
    return framed;
}

} // namespace screenwindows
