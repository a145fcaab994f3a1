// Faults in a window's layout that a user sees: a control cut off (smaller
// than it needs or leaving its parent) or covering a sibling.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace layoutfaults {

inline QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

inline QString pathOf(const QWidget* w, const QWidget* root)
{
    QStringList names;
    for (; w && w != root; w = w->parentWidget())
        names.prepend(nameOf(w));
    return names.join(QLatin1Char('/'));
}

// What a control needs to show itself whole. A tool button needs room for
// its text and picture; the frame around them is the style's and may be thin.
// A label that wraps its text needs the height of the text at its width.
// A panel needs at least its layout's minimum.
inline QSize needed(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QToolButton*>(w)) {
        const bool picture = !button->icon().isNull() && button->toolButtonStyle() != Qt::ToolButtonTextOnly;
        const bool text = !button->text().isEmpty() && (button->toolButtonStyle() != Qt::ToolButtonIconOnly || !picture);
        const QSize icon = picture ? button->iconSize() : QSize(0, 0);
        const QSize words = text ? button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) : QSize(0, 0);
        const bool under = button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        const QSize content = under ? QSize(std::max(icon.width(), words.width()), icon.height() + words.height())
                                    : QSize(icon.width() + words.width(), std::max(icon.height(), words.height()));
        return content + QSize(4, 2);
    }
    const QSize least = w->minimumSizeHint();
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
        return QSize(least.width(), label->heightForWidth(label->width()));
    return least;
}

// Controls that scroll or draw their own inside are looked at as a whole:
// what lies within them is theirs to show.
inline bool ownsItsInside(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QMenuBar*>(w);
}

inline QList<const QWidget*> shownChildren(const QWidget* parent)
{
    QList<const QWidget*> shown;
    for (const QObject* child : parent->children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow()
            && static_cast<const QWidget*>(child)->isVisible())
            shown << static_cast<const QWidget*>(child);
    return shown;
}

inline void collectCutOff(const QWidget* parent, const QWidget* root, QStringList& faults)
{
    const QList<const QWidget*> shown = shownChildren(parent);
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget* w = shown[i];
        // A backdrop fills its parent; the controls in front of it may cover it.
        // A control laid exactly over another, place and size alike, shows
        // whole in its stead: the one beneath is reached by the keyboard only.
        for (int j = i + 1; j < shown.size(); ++j)
            if (w->geometry() != parent->rect() && shown[j]->geometry() != parent->rect()
                && w->geometry() != shown[j]->geometry() && w->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 and %2 cover each other").arg(pathOf(w, root), nameOf(shown[j]));
        const QString where = pathOf(w, root);
        const QRect area = w->geometry();
        if (!parent->rect().contains(area))
            faults << QStringLiteral("%1 at (%2,%3 %4x%5) leaves its parent of %6x%7")
                          .arg(where)
                          .arg(area.x())
                          .arg(area.y())
                          .arg(area.width())
                          .arg(area.height())
                          .arg(parent->width())
                          .arg(parent->height());
        const QSize least = needed(w);
        if (least.isValid() && (w->width() < least.width() || w->height() < least.height()))
            faults << QStringLiteral("%1 is %2x%3 but needs %4x%5")
                          .arg(where)
                          .arg(w->width())
                          .arg(w->height())
                          .arg(least.width())
                          .arg(least.height());
        if (!ownsItsInside(w))
            collectCutOff(w, root, faults);
    }
}

inline QStringList cutOff(QWidget* window)
{
    QStringList faults;
    collectCutOff(window, window, faults);
    // A menu bar too narrow for its menus folds the last ones into a button.
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->window() == window)
            for (const auto* more : bar->findChildren<QToolButton*>())
                if (more->isVisible())
                    faults << QStringLiteral("the menu bar folds menus away");
    return faults;
}

// A caption of only digits or signs ("45", ">>", "?") does not say what its
// button does: such a button explains itself in its tooltip, shown yet or not.
inline QStringList unexplained(const QWidget* window)
{
    QStringList faults;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || button->text().isEmpty()
            || !button->toolTip().isEmpty())
            continue;
        const QString text = button->text();
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            faults << QStringLiteral("%1 \"%2\" has no tooltip").arg(pathOf(button, window), text);
    }
    return faults;
}

} // namespace layoutfaults

