// The flat text buttons of the image browser's bars.
#pragma once

#include <QString>

class QLayout;
class QToolButton;
class QWidget;

namespace browserbuttons {

// A flat button captioned text, with hint as its tooltip, added to layout.
QToolButton* toolButton(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint);

} // namespace browserbuttons
