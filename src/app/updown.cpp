/*
 * Puts two small arrow buttons in a column for a number box and keeps no number of its own: each
 * step starts from the text now in the box. The box is only pointed to, not owned, so it must
 * exist while the arrows are in use.
 */
#include "app/updown.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/numbercheck.h"

UpDown::UpDown(QLineEdit* buddy, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), maximum_(maximum)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct {
        QToolButton** button;
        const char* name;
        Qt::ArrowType arrow;
        int by;
    } arrows[] = {{&up, "up", Qt::UpArrow, 1}, {&down, "down", Qt::DownArrow, -1}};
    for (const auto& a : arrows) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(a.name));
        button->setArrowType(a.arrow);
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        // A picture in place of the arrow fits the small button.
        button->setIconSize(QSize(8, 8));
        // Copied out because the lambda outlives the arrows array.
        const int by = a.by;
        connect(button, &QToolButton::clicked, this, [this, by] { step(by); });
        layout->addWidget(button);
        *a.button = button;
    }
    // The filter reports only later changes, so the present state is taken here.
    setEnabled(buddy->isEnabled());
    buddy->installEventFilter(this);
}

void UpDown::step(int by)
{
    // At a maximum of 100, up from 100 stays at 100 and down from 0 stays at 0.
    const int value = std::clamp(checkNumberText(buddy_->text()).value + by, 0, maximum_);
    buddy_->setText(QString::number(value));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::EnabledChange)
        setEnabled(buddy_->isEnabled());
    return QWidget::eventFilter(watched, event);
}
