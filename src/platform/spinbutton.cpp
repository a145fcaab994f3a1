/*
 * Stacks two arrow buttons without gaps and passes their clicks on as upClick() and downClick().
 * Both are children of the control, so Qt deletes them with it.
 */
#include "platform/spinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto arrow = [this, column](const char* name, Qt::ArrowType type) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setArrowType(type);
        // A button held down repeats clicked, so one long press can reach the owner as many
        // commands.
        button->setAutoRepeat(true);
        button->setMinimumSize(16, 11);
        // A picture in place of the arrow fits the small button.
        button->setIconSize(QSize(8, 8));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(button);
        return button;
    };
    up_ = arrow("up", Qt::UpArrow);
    down_ = arrow("down", Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClick);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClick);
    // Two buttons of at least 11 pixels, one above the other.
    setMinimumSize(16, 22);
}

} // namespace platform
