// One codec operation in a process of its own, so compare.sh can time our
// side as a whole process, exactly as it times the other tools.
//   codec_run decode-jpeg FILE SCALE
//   codec_run encode-jpeg FILE.ppm      (quality 100, progressive, kept in memory)
//   codec_run write-gif FILE.ppm OUT.gif
//   codec_run load-gif FILE             (prints the frames and the bytes stored)
#include "platform/codecs/gifreader.h"
#include "platform/codecs/gifwriter.h"
#include "platform/codecs/jpegcodec.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const auto is = [&](const char* name, int args) { return argc == args + 2 && std::strcmp(argv[1], name) == 0; };
    platform::CodecResult result;
    if (is("decode-jpeg", 2)) {
        platform::JpegDecodeOptions options;
        options.scale = std::atoi(argv[3]);
        platform::readJpeg(QString::fromLocal8Bit(argv[2]), options, &result);
    } else if (is("encode-jpeg", 1)) {
        platform::encodeJpeg(QImage(QString::fromLocal8Bit(argv[2])), 100, true, &result);
    } else if (is("write-gif", 2)) {
        platform::writeGif(QImage(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]), &result);
    } else if (is("load-gif", 1)) {
        const platform::GifPicture picture = platform::readGif(QString::fromLocal8Bit(argv[2]), &result);
        std::printf("%lld frames, %lld bytes stored\n", static_cast<long long>(picture.frames.size()),
                    static_cast<long long>(picture.storedBytes()));
    } else {
        std::fprintf(stderr, "usage: codec_run decode-jpeg FILE SCALE | encode-jpeg PPM | write-gif PPM GIF"
                             " | load-gif GIF\n");
        return 2;
    }
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.message));
        return 1;
    }
    return 0;
}
