#include "platform/ui/keyrowchoice.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPointer>

namespace platform::ui {

namespace {

class KeyRowWatch : public QObject {
public:
    KeyRowWatch(QAbstractItemView* view, std::function<void()> chosen)
        : QObject(view), view_(view), chosen_(std::move(chosen))
    {
        view->installEventFilter(this);
        watchSelection();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != view_ || event->type() != QEvent::KeyPress || inKey_)
            return false;
        // The key is delivered here, so that a row change it causes is known
        // to be the user's. Whether the view took the key stays in the event,
        // so a key it ignores still goes on to the window.
        watchSelection();
        inKey_ = true;
        static_cast<QObject*>(view_)->event(event);
        inKey_ = false;
        return true;
    }

private:
    // A new model brings a new selection model.
    void watchSelection()
    {
        QItemSelectionModel* selection = view_->selectionModel();
        if (!selection || selection == watched_)
            return;
        watched_ = selection;
        connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
            if (inKey_ && current.isValid())
                chosen_();
        });
    }

    QAbstractItemView* view_;
    std::function<void()> chosen_;
    QPointer<QItemSelectionModel> watched_;
    bool inKey_ = false;
};

} // namespace

void onRowChosenByKey(QAbstractItemView* view, std::function<void()> chosen)
{
    new KeyRowWatch(view, std::move(chosen));
}

} // namespace platform::ui
