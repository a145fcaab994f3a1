/*
 * Appends the manual's path directly to programFolder(), which must therefore end in a slash.
 */
#include "browser/startpage.h"

#include "platform/programfolder.h"

QString defaultStartAddress()
{
    return platform::programFolder() + QStringLiteral("User manual/Contents.html");
}
