/*
 * Feeds arbitrary bytes to the EMF decoder and drops the result, so a run fails only by crashing,
 * hanging or tripping a sanitizer.
 */
#include "platform/codecs/metafile/emfreader.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

// Text records need fonts, and fonts need an application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Must precede the application object, whose constructor picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::decodeEmf(bytes);
    return 0;
}
