// The main window's parts keep their controls to themselves: a test finds one
// as the user knows it, by the part's name and its own.
#pragma once

#include <QString>
#include <QWidget>

#include "testwindows.h"
#include "app/main_window.h"
#include "app/windows.h"

template <class Control = QWidget>
Control* partControl(const char* part, const char* name)
{
    const auto* owner = windows().mainWindow->findChild<QWidget*>(QString::fromLatin1(part));
    return owner ? owner->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}
