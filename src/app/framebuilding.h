// Small helpers for building the main window's frame: every control gets its
// objectName, so other windows and tests find it by the name it is known by.
#pragma once

#include <QFrame>
#include <QToolButton>

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QFrame* panel(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    return frame;
}

inline QToolButton* speedButton(QWidget* parent, const char* name, const QString& text,
                                const QString& hint = QString())
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}
