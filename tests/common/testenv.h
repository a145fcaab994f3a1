// Helpers shared by the test executables: a throw-away program folder and a
// way to answer modal windows as a user would.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace testenv {

// A fresh program folder holding a copy of data/; QUILLMOOR_HOME points at it
// while the object lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // With a trailing "/".
    QString path() const;
    QString file(const QString& relative) const { return path() + relative; }

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    bool hadHome_ = false;
};

// Once the next modal window waits for the user, clicks its child button with
// that objectName (or closes the window with its close box when the name is
// empty or no such button is there).
void answerNextModal(const QString& buttonObjectName);

// Runs the event loop until pred() holds or timeoutMs passes; returns pred().
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 10000);

// Path of a fixture file under tests/fixtures.
QString fixture(const QString& relative);

} // namespace testenv
