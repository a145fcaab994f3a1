// Every control gets the name it is known by as its objectName, so other
// windows and tests find it.
#pragma once

#include <QString>

namespace platform::ui {

template <typename W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace platform::ui
