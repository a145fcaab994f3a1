// Tool buttons laid out in a grid, as the Tools window and the main window's
// tool panes show them.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QToolButton;
class QWidget;
class ToolsWindow;

struct ToolButtonSpec {
    QString text; // a short caption, shown when the button's picture is missing
    QString hint;
    std::function<void()> action;
};

QToolButton* makeToolButton(QWidget* parent, const QString& text, const QString& hint);

// Fills rows of `columns` buttons of cell size from (left, top).
void layToolButtons(QWidget* parent, const std::vector<ToolButtonSpec>& specs, int columns,
                    QSize cell, QPoint origin);

// Where a tool button finds the Tools window it acts on, at the click.
using ToolsWindowReach = std::function<ToolsWindow&()>;

// The button of a tool by its hint, the same on the Tools window and on the
// main window's panes.
ToolButtonSpec toolButtonSpec(const QString& hint, const ToolsWindowReach& reach);
std::vector<ToolButtonSpec> toolButtonSpecs(const QStringList& hints, const ToolsWindowReach& reach);

// Where the Tools window's tool grid and the panels over it lie.
inline constexpr QRect kToolArea(0, 24, 127, 194);
