// Feeds arbitrary bytes to the RTF reader, then writes what it read and reads
// that back: the reader must not crash or hang, and the writer's output must be
// accepted and give the same text, less what RTF text cannot hold, with
// nothing left out (the writer writes no pictures, objects or tables).
#include "platform/richtext.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace {

QString writableText(const QTextDocument& doc)
{
    QString text = doc.toRawText();
    text.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t') || c == QChar::ObjectReplacementCharacter;
    });
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    platform::RtfDropped dropped;
    if (!platform::readRtf(input, &doc, &dropped))
        return 0;
    QTextDocument again;
    platform::RtfDropped droppedAgain;
    if (!platform::readRtf(platform::writeRtf(&doc), &again, &droppedAgain))
        std::abort();
    if (droppedAgain.any())
        std::abort();
    if (writableText(again) != writableText(doc))
        std::abort();
    return 0;
}
