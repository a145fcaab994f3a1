// Our side of compare.sh as a whole process:
//   transitions_run pictures FOLDER          writes from.bmp and into.bmp (640 x 480)
//   transitions_run KIND FROM INTO N FOLDER  writes N frames of kind KIND
// With BENCH_THREADS=1 in the environment everything runs on one thread (the
// page loops too); by default every core is used.
#include <QCoreApplication>
#include <cstdio>

#include "codectestimages.h"
#include "platform/raster/rowbands.h"
#include "transitionframes.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // no windows, so no platform plugin to start
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("pictures")) {
        const QImage from = codectest::photoLike(640, 480);
        const QImage into = from.mirrored(true, true);
        return platform::writeBmp(from, args[2] + "/from.bmp") && platform::writeBmp(into, args[2] + "/into.bmp") ? 0 : 1;
    }
    const int threads = qEnvironmentVariableIntValue("BENCH_THREADS");
    platform::setWorkerThreads(threads);
    if (args.size() == 6)
        return transitionbench::makeFrames(args[2], args[3], args[1].toInt(), args[4].toInt(), args[5], threads) ? 0
                                                                                                                 : 1;
    std::fprintf(stderr, "usage: transitions_run pictures FOLDER | KIND FROM INTO N FOLDER\n");
    return 2;
}
