#include "platform/keeponscreen.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/screenplace.h"

namespace platform {

namespace {

constexpr char keepClearMark[] = "quillKeepClear";

QRect clampInto(QRect frame, const QRect& available)
{
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return frame;
}

bool coversABar(const QRect& frame, const std::vector<Bar>& bars)
{
    return std::any_of(bars.begin(), bars.end(), [&frame](const Bar& bar) { return frame.intersects(bar.area); });
}

// The frame's margins around the window's inside.
QMargins frameMargins(const QWidget* window)
{
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool placeable(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) && !qobject_cast<const QMenu*>(window);
}

// What must stay in sight of a menu bar are its menus' titles.
QRect menuTitles(const QMenuBar* bar)
{
    QRect titles;
    for (QAction* menu : bar->actions())
        if (menu->isVisible())
            titles |= bar->actionGeometry(menu);
    return titles.isEmpty() ? QRect() : QRect(bar->mapToGlobal(titles.topLeft()), titles.size());
}

std::vector<Bar> barsBesides(const QWidget* shown)
{
    std::vector<Bar> bars;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == shown || !other->isVisible() || other->isMinimized() || !placeable(other))
            continue;
        const QRect frame = other->frameGeometry();
        for (const QMenuBar* menu : other->findChildren<QMenuBar*>())
            if (menu->isVisible() && menu->window() == other)
                if (const QRect titles = menuTitles(menu); !titles.isEmpty())
                    bars.push_back({titles, frame});
        for (const QWidget* panel : other->findChildren<QWidget*>())
            if (panel->property(keepClearMark).toBool() && panel->isVisible() && panel->window() == other)
                bars.push_back({QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()), frame});
    }
    return bars;
}

void place(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = expectedFrame(window);
    const QRect inside = window->geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom());
    // What its layout needs to show every control whole, not only what was set.
    // The layout's own minimum counts a wrapped text as one line; at the
    // window's width it may take more.
    QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    if (const QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
        least.setHeight(std::max(least.height(), layout->totalMinimumHeightForWidth(window->width())));
    const std::optional<WindowMove> move = moveOnScreen(inside, margins, window->frameGeometry() != inside, least,
                                                        screen->availableGeometry(), barsBesides(window));
    if (!move)
        return;
    if (!move->byFrame) {
        window->setGeometry(move->inside);
        return;
    }
    if (move->inside.size() != inside.size())
        window->resize(move->inside.size());
    const QPoint corner = move->inside.topLeft() - QPoint(margins.left(), margins.top());
    if (corner != frame.topLeft())
        window->move(corner); // a window's position is its frame's
}

// The window system's show of a widget's window comes after the widget's own
// show handlers have placed it, and before it is on the screen: a move here
// is never seen.
// A window kept on top that the program moves or sizes while it shows (a
// preview given the next picture's size, say) is placed again once the
// program is done with it. What the user does to a window comes from the
// window system and is left alone.
class Keeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched->isWindowType())
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->windowHandle() == watched) {
                        bringOnScreen(window);
                        break;
                    }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!event->spontaneous() && watched->isWidgetType()) {
                auto* window = static_cast<QWidget*>(watched);
                if (window->isWindow() && window->isVisible() && staysOnTop(window))
                    placeLater(window);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void placeLater(QWidget* window)
    {
        if (waiting_.contains(window))
            return;
        waiting_.append(window);
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(window)] {
                waiting_.removeAll(window);
                if (window && window->isVisible())
                    bringOnScreen(window);
            },
            Qt::QueuedConnection);
    }

    QList<QPointer<QWidget>> waiting_;
};

} // namespace

QRect placeOnScreen(const QRect& frame, const QSize& least, const QRect& available, const std::vector<Bar>& bars)
{
    QRect placed(frame.topLeft(), frame.size().boundedTo(available.size()).expandedTo(least));
    placed = clampInto(placed, available);
    for (const Bar& bar : bars) {
        if (!placed.intersects(bar.area))
            continue;
        if (const std::optional<QPoint> beside = placeBeside(bar.windowFrame, placed.size(), available)) {
            const QRect there(*beside, placed.size());
            if (!coversABar(there, bars)) {
                placed = there;
                continue;
            }
        }
        // Below the bar, as much of the window as the screen has room for.
        placed.moveTop(bar.area.bottom() + 1);
        placed.setHeight(std::max(least.height(), std::min(placed.height(), available.bottom() - placed.top() + 1)));
        placed = clampInto(placed, available);
    }
    return placed;
}

std::optional<WindowMove> moveOnScreen(const QRect& inside, const QMargins& margins, bool framed, const QSize& least,
                                       const QRect& available, const std::vector<Bar>& bars)
{
    const QRect frame = inside.marginsAdded(margins);
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect placed = placeOnScreen(frame, least + extra, available, bars);
    if (placed == frame)
        return std::nullopt;
    // Until the window manager has framed a window, a move of its frame would
    // put the inside where the frame goes: the inside is set within the frame.
    return WindowMove{placed.marginsRemoved(margins), framed};
}

void keepWindowsOnScreen()
{
    static Keeper* keeper = nullptr;
    if (!keeper) {
        keeper = new Keeper(qApp);
        qApp->installEventFilter(keeper);
    }
}

void bringOnScreen(QWidget* window)
{
    if (placeable(window) && !window->isMaximized() && !window->isFullScreen())
        place(window);
}

void scrollWhenTooTall(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout)
        return;
    // The size its controls need in the style they are shown in, not the
    // unstyled one they have while the window is being built.
    window->ensurePolished();
    const QSize size = window->size().expandedTo(window->sizeHint());
    QWidget* menu = layout->menuBar();
    layout->setMenuBar(nullptr);
    auto* inside = new QWidget;
    inside->setObjectName(window->objectName() + QStringLiteral("Inside"));
    inside->setLayout(layout); // takes the layout and its controls from the window
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(window->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inside);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setMenuBar(menu);
    outer->addWidget(scroll);
    window->setMinimumSize(0, 0);
    window->resize(size);
}

void keepClearOf(QWidget* bar)
{
    bar->setProperty(keepClearMark, true);
}

QRect expectedFrame(const QWidget* window)
{
    const QRect inner = window->geometry();
    if (window->frameGeometry() != inner)
        return window->frameGeometry();
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->frameGeometry() != other->geometry())
            return inner.marginsAdded(frameMargins(other));
    return inner;
}

} // namespace platform
