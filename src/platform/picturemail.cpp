/*
 * Builds a mailto: address from a picture's path and hands it to the desktop; the mail carries the
 * path as text, not the picture.
 */
#include "platform/picturemail.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace platform {

QUrl pictureMailUrl(const QString& path)
{
    // Encoded so that an & or ? in a file name can't end the subject early.
    const QByteArray subject = QUrl::toPercentEncoding(QFileInfo(path).fileName());
    const QByteArray body = QUrl::toPercentEncoding(path);
    return QUrl::fromEncoded("mailto:?subject=" + subject + "&body=" + body, QUrl::StrictMode);
}

bool mailPicture(const QString& path)
{
    return QDesktopServices::openUrl(pictureMailUrl(path));
}

} // namespace platform
