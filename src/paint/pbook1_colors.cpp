// The main window's custom colour swatches and their ".clrs" files.
#include "app/pbook1.h"

#include "app/mydialog1.h"
#include "app/windows.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"

namespace {

QString colourFile(const QString& fileName)
{
    // An empty name stands for "pal.clrs" in the "bin" folder under the program folder. Loading
    // and saving both resolve their name here, so a save without a name is what the next load
    // without a name reads.
    return fileName.isEmpty() ? platform::programFolder() + QStringLiteral("bin/pal.clrs") : fileName;
}

} // namespace

void TPbook1::loadcolors(const QString& fileName)
{
    // When the file yields no lines, the swatches keep the colours they had.
    if (const auto lines = platform::readLines(colourFile(fileName)))
        swatches.takeLines(*lines);
}

void TPbook1::savecolors(const QString& fileName)
{
    if (!platform::writeLines(colourFile(fileName), swatches.toLines()))
        mydialog1->mbox(tr("Unable to write to disk"), QString(), QString(), QString(), QString(),
                        Tmydialog1::OkOnly);
}
