// Answering the modal windows and pop-up menus a command opens, as a user
// would: a window is handed to an answer once it waits for the user, that is
// once its own event loop runs. Whatever its show does first (let-runs
// included) is over by then, and no answer depends on how fast the machine
// is: nothing polls, nothing waits for a time.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace testenv {

// Gets a waiting window; true when it answered it (pressed a button, closed
// it, typed into it), false to leave it to the next answer in line.
using ModalAnswer = std::function<bool(QWidget*)>;

// Hands the next waiting window that answer takes to answer, once. Answers
// still unused when the test ends are dropped then.
void whenModalWaits(ModalAnswer answer);

// Drops the one-time answers not used yet, where a test knows no more
// question is due.
void dropUnusedAnswers();

// Runs act once window waits for the user as a modal window.
void whenWindowWaits(QWidget* window, std::function<void()> act);

// While it lives, hands every waiting window to answer (after the one-time
// answers given before it).
class ModalWatch {
public:
    explicit ModalWatch(ModalAnswer answer);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    int id_;
};

// Runs act once widget is shown (on its Show event, delivered after the
// show's own work through the event queue).
void whenShown(QWidget* widget, std::function<void()> act);

// Called once by the test main, after the application object exists: starts
// noting the shows and listening for the event loops that wait, and drops
// unused answers after each test.
void installModalAnswering();

} // namespace testenv
