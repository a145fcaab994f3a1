#include "platform/desktopopen.h"

#include <QProcess>

namespace platform {

void openWithDesktop(const QString& path, QObject* context, std::function<void()> whenRefused)
{
    auto* opener = new QProcess(context);
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({path});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, whenRefused](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             whenRefused();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, whenRefused](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        whenRefused();
    });
    opener->start();
}

} // namespace platform
