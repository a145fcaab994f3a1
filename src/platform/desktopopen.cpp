#include "platform/desktopopen.h"

#include <QFile>
#include <QProcess>
#include <QUrl>

#include "platform/localnames.h"

namespace platform {

namespace {

// A process's arguments go over in the locale's encoding, which cannot carry
// a name that is not valid in it; such a name goes as a file address, which
// the opener takes as well.
QString openerArgument(const QString& path)
{
    if (encodeLocalName(path) == QFile::encodeName(path))
        return path;
    return QString::fromLatin1(localFileUrl(path).toEncoded());
}

} // namespace

void openWithDesktop(const QString& path, QObject* context, std::function<void()> whenRefused)
{
    auto* opener = new QProcess(context);
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({openerArgument(path)});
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
