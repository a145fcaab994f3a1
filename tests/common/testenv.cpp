#include "testenv.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QAbstractButton>
#include <QElapsedTimer>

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
        if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

TempProgramFolder::TempProgramFolder()
{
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

void answerNextModal(const QString& buttonObjectName, int timeoutMs)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            timer->stop();
            if (buttonObjectName.isEmpty()) {
                modal->close();
            } else if (auto* b = modal->findChild<QAbstractButton*>(buttonObjectName)) {
                b->click();
            } else {
                modal->close();
            }
        } else if (clock->elapsed() < timeoutMs) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
    });
    timer->start();
}

bool waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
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
