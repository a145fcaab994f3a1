/*
 * Makes flat tool buttons and places a list of them row by row in equal cells. The parent widget
 * owns the buttons and is also the context of their connections, so no action runs after it is
 * destroyed.
 */
#include "paint/toolbuttongrid.h"

#include <QToolButton>

QToolButton* makeToolButton(QWidget* parent, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

void layToolButtons(QWidget* parent, const std::vector<ToolButtonSpec>& specs, int columns,
                    QSize cell, QPoint origin)
{
    for (int i = 0; i < int(specs.size()); ++i) {
        QToolButton* button = makeToolButton(parent, specs[i].text, specs[i].hint);
        // With 2 columns of 30 by 24 cells from (1, 1), button 3 falls in column 1 of row 1, at
        // (31, 25). The column count must be at least 1.
        button->setGeometry(origin.x() + (i % columns) * cell.width(),
                            origin.y() + (i / columns) * cell.height(), cell.width(), cell.height());
        QObject::connect(button, &QToolButton::clicked, parent, specs[i].action);
    }
}
