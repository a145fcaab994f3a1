/*
 * Joins the RTF reader and writer to files: a load parses only bytes that were read successfully,
 * and a save hands over the finished RTF whole.
 */
#include "platform/richtext.h"

#include "platform/cappedfile.h"
#include "platform/safewrite.h"

namespace platform {

bool loadRtfFile(const QString& path, QTextDocument* doc, RtfDropped* dropped)
{
    const CappedFileRead read = readCappedFile(path, FileKind::Document);
    return read.ok() && readRtf(read.bytes, doc, dropped);
}

bool saveRtfFile(const QString& path, const QTextDocument* doc, QString* reason)
{
    return writeFileAtomically(path, writeRtf(doc), reason);
}

} // namespace platform
