/*
 * Makes a named button that shows its text only and is raised only under the mouse; the parent
 * owns it, and the layout merely places it.
 */
#include "browser/browser_buttons.h"

#include <QLayout>
#include <QToolButton>

#include "platform/ui/named.h"

namespace browserbuttons {

QToolButton* toolButton(QWidget* parent, QLayout* layout, const char* name, const QString& text, const QString& hint)
{
    auto* button = platform::ui::named(new QToolButton(parent), QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(button);
    return button;
}

} // namespace browserbuttons
