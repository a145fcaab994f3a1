/*
 * Gives a test a private copy of the data folder and runs the event loop while the test waits. The
 * folder's object points QUILLMOOR_HOME at the copy and puts the old setting back when it goes, so
 * it must outlive whatever reads that variable.
 */
#include "testenv.h"
#include "modalanswers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QWidget>
#include <QAbstractButton>

namespace testenv {

static void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + "/" + rel;
        // A folder is met before what it holds, so the target folder is there when QFile::copy
        // needs it.
        if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

TempProgramFolder::TempProgramFolder()
{
    // qgetenv gives an empty value for an unset variable too; the flag lets the destructor tell
    // the two apart.
    hadHome_ = qEnvironmentVariableIsSet("QUILLMOOR_HOME");
    oldHome_ = qgetenv("QUILLMOOR_HOME");
    copyTree(QStringLiteral(QUILL_DATA_DIR), dir_.path());
    qputenv("QUILLMOOR_HOME", dir_.path().toUtf8());
}

TempProgramFolder::~TempProgramFolder()
{
    if (hadHome_)
        qputenv("QUILLMOOR_HOME", oldHome_);
    else
        qunsetenv("QUILLMOOR_HOME");
}

QString TempProgramFolder::path() const
{
    return dir_.path() + "/";
}

void answerNextModal(const QString& buttonObjectName)
{
    // The name is captured by value because the answer runs after this function has returned.
    whenModalWaits([buttonObjectName](QWidget* modal) {
        auto* button = buttonObjectName.isEmpty() ? nullptr : modal->findChild<QAbstractButton*>(buttonObjectName);
        if (button)
            button->click();
        else
            modal->close();
        return true;
    });
}

bool waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QString fixture(const QString& relative)
{
    return QStringLiteral(QUILL_TEST_FIXTURES) + "/" + relative;
}

} // namespace testenv
