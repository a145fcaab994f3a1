// A picture handed to the desktop's mail program: a mailto: address it opens
// as a new mail. The program itself sends nothing and starts no command.
#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Subject: the picture's file name; body: its path; both percent-encoded.
QUrl pictureMailUrl(const QString& path);

// False when the desktop has nothing that takes mailto: addresses.
bool mailPicture(const QString& path);

} // namespace platform
