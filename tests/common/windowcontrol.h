// A window keeps its controls to itself: a test finds one as the user knows
// it, by the window and the control's own name, and fails plainly when the
// control is not there.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

template <class Control = QWidget>
Control* control(const QObject* window, const char* name)
{
    Control* found = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}
