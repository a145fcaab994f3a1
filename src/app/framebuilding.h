// Small helpers for building the main window's frame: every control gets its
// objectName, so other windows and tests find it by the name it is known by.
#pragma once

#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/named.h"

inline QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = platform::ui::named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    return frame;
}

inline QToolButton* speedButton(QWidget* parent, const char* name, const QString& text,
                                const QString& hint = QString())
{
    auto* button = platform::ui::named(new QToolButton(parent), name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}


// A part fills its tab; its own layout keeps the tab's margins.
inline void putInTab(QWidget* tab, QWidget* part)
{
    auto* fill = new QVBoxLayout(tab);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(part);
}
