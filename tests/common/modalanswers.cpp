#include "modalanswers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <QThread>
#include <gtest/gtest.h>
#include <list>

namespace testenv {

namespace {

// A window is handed out once its own event loop runs: the loop level is
// then above the one its show ran at. A window given to no answer is not
// offered again until something changes (a new answer, another window on
// top closing), so a modal nobody answers costs no time.
class ModalAnswering : public QObject {
public:
    struct Entry {
        int id;
        ModalAnswer answer;
        bool once;
        bool busy = false;
    };

    int add(ModalAnswer answer, bool once)
    {
        entries_.push_back({++lastId_, std::move(answer), once, false});
        offered_ = nullptr;
        return lastId_;
    }

    void remove(int id)
    {
        entries_.remove_if([id](const Entry& e) { return e.id == id; });
    }

    void clear()
    {
        entries_.clear();
        offered_ = nullptr;
    }

    void dropOnce()
    {
        entries_.remove_if([](const Entry& e) { return e.once && !e.busy; });
    }

    void watchLoops()
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { offerWaitingWindow(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            auto* window = static_cast<QWidget*>(watched);
            shownAtLevel_[window] = QThread::currentThread()->loopLevel();
            ++shows_;
            if (offered_ == window)
                offered_ = nullptr;
            if (!known_.contains(window)) {
                known_.insert(window);
                connect(window, &QObject::destroyed, this, [this, window] {
                    shownAtLevel_.remove(window);
                    known_.remove(window);
                });
            }
        }
        return false;
    }

private:
    static QWidget* topWindow()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        return QApplication::activeModalWidget();
    }

    bool waiting(QWidget* window) const
    {
        return window && window->isVisible()
               && QThread::currentThread()->loopLevel() > shownAtLevel_.value(window, -1);
    }

    void offerWaitingWindow()
    {
        QWidget* window = topWindow();
        if (entries_.empty() || window == offered_ || busy_.contains(window) || !waiting(window))
            return;
        offered_ = window;
        // Answered from the event queue, not from inside the dispatcher.
        QPointer<QWidget> guarded(window);
        QMetaObject::invokeMethod(
            this, [this, guarded] { answer(guarded); }, Qt::QueuedConnection);
    }

    void answer(QPointer<QWidget> window)
    {
        if (!window || window != topWindow() || !waiting(window) || busy_.contains(window))
            return;
        QWidget* const raw = window.data();
        busy_.insert(raw);
        const int showsBefore = shows_;
        QList<int> ids;
        for (const Entry& e : entries_)
            ids << e.id;
        bool answered = false;
        bool usedUp = false;
        for (int id : ids) {
            auto it = find(id);
            if (it == entries_.end() || it->busy)
                continue;
            // Busy while it runs: windows its answer opens go to the next answers.
            it->busy = true;
            const ModalAnswer act = it->answer;
            answered = act(window);
            it = find(id);
            if (it != entries_.end()) {
                it->busy = false;
                if (answered && it->once) {
                    entries_.erase(it);
                    usedUp = true;
                }
            }
            if (answered)
                break;
        }
        busy_.remove(raw);
        // Still up after a one-time answer, or after one that opened another
        // window (a refusal, a question in between): it is offered to the next
        // answer once its loop waits again. A watch that leaves it up is not
        // asked again for nothing.
        if (answered && window && window->isVisible() && (usedUp || shows_ != showsBefore))
            offered_ = nullptr;
    }

    std::list<Entry>::iterator find(int id)
    {
        return std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }

    std::list<Entry> entries_;
    int lastId_ = 0;
    QHash<QWidget*, int> shownAtLevel_;
    QSet<QWidget*> known_;
    QWidget* offered_ = nullptr;
    QSet<QWidget*> busy_;
    int shows_ = 0;
};

ModalAnswering* answering()
{
    static ModalAnswering* instance = new ModalAnswering;
    return instance;
}

class DropAnswersAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { answering()->clear(); }
};

} // namespace

void whenModalWaits(ModalAnswer answer)
{
    answering()->add(std::move(answer), true);
}

void dropUnusedAnswers()
{
    answering()->dropOnce();
}

void whenWindowWaits(QWidget* window, std::function<void()> act)
{
    QPointer<QWidget> wanted(window);
    whenModalWaits([wanted, act](QWidget* modal) {
        if (modal != wanted)
            return false;
        act();
        return true;
    });
}

ModalWatch::ModalWatch(ModalAnswer answer) : id_(answering()->add(std::move(answer), false)) {}

ModalWatch::~ModalWatch()
{
    answering()->remove(id_);
}

void whenShown(QWidget* widget, std::function<void()> act)
{
    struct ShowFilter : QObject {
        std::function<void()> act;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    qApp, [act = act] { act(); }, Qt::QueuedConnection);
                deleteLater();
            }
            return false;
        }
    };
    auto* filter = new ShowFilter;
    filter->act = std::move(act);
    widget->installEventFilter(filter);
}

void installModalAnswering()
{
    qApp->installEventFilter(answering());
    answering()->watchLoops();
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropAnswersAfterEachTest);
}

} // namespace testenv
