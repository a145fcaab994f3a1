// The Animation Manager's GIF maker as a program of its own, so it can be
// timed and measured as a whole process beside other tools:
//   gifanim_make LIST.lst OUT.gif [DELAY_MS] [LOOP] [THREADS]
#include "animation/gifmaker.h"
#include "animation/playlist.h"
#include "platform/codecs/filebytes.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: gifanim_make LIST OUT.gif [DELAY_MS] [LOOP] [THREADS]\n");
        return 2;
    }
    const PlayListRead list = readPlayList(QString::fromLocal8Bit(argv[1]));
    if (!list.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(list.error));
        return 1;
    }
    const int delay = argc > 3 ? std::atoi(argv[3]) : 100;
    const int loop = argc > 4 ? std::atoi(argv[4]) : 0;
    const int threads = argc > 5 ? std::atoi(argv[5]) : 0;
    const AnimatedGif gif = makeAnimatedGif(list.entries, delay, loop, {}, threads);
    if (gif.bytes.isEmpty() || !platform::writeFileSafely(QString::fromLocal8Bit(argv[2]), gif.bytes, nullptr)) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(gif.error));
        return 1;
    }
    return 0;
}
