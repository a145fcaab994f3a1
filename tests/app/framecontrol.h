// The frame's own controls (tool bar buttons, tab pages, side panel, menu and
// its items) are the main window's to keep: a test finds one as the user
// knows it, by its name. Windows the main window parents keep controls of
// their own, some under the same names, and are passed over. A name that
// finds no control, or more than one, ends the test with a failure that
// names it.
#pragma once

#include <QList>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "testwindows.h"
#include "app/main_window.h"
#include "app/pagecontrol.h"
#include "app/windows.h"

// Menus pop up as windows of their own, yet their items are the frame's.
inline bool inFrameItself(const QObject* control)
{
    for (const QObject* up = control->parent(); up && up != windows().mainWindow; up = up->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(up);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            return false;
    }
    return true;
}

template <class Control = QWidget>
Control* frameControl(const char* name)
{
    QList<Control*> found = windows().mainWindow->findChildren<Control*>(QString::fromLatin1(name));
    found.removeIf([](const Control* control) { return !inFrameItself(control); });
    if (found.size() != 1)
        throw std::logic_error("the main window has " + std::to_string(found.size()) + " controls named \""
                               + name + "\" of the type asked for, not one");
    return found.front();
}

// The tab whose page is named, brought to the front as the frame itself does.
inline void showFrameTab(const char* page)
{
    frameControl<PageControl>("tabs")->setCurrentWidget(frameControl(page));
}

inline QWidget* currentFrameTab()
{
    return frameControl<PageControl>("tabs")->currentWidget();
}
