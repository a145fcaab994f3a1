// Writes the bench's frames as frame000.bmp ... frame099.bmp into a folder,
// with the play list frames.lst naming them in order.
#include "movingframes.h"
#include "platform/codecs/bmpcodec.h"
#include "platform/textfile.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gifanim_frames FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QStringList list;
    for (int i = 0; i < gifbench::kFrames; ++i) {
        const QString path = QStringLiteral("%1/frame%2.bmp").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        if (!platform::writeBmp(gifbench::movingFrame(i), path))
            return 1;
        list << path;
    }
    return platform::writeLines(folder + "/frames.lst", list) ? 0 : 1;
}
