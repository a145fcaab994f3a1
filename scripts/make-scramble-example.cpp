// Scrambles the Workgroup example's picture with its key, through the
// program's own scramble, so the shipped page unscrambles in the program.
// Usage: make-scramble-example picture.png key.png scrambled.png
#include <QImage>
#include <cstdio>

#include "scrambler/scramble.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s picture key scrambled\n", argv[0]);
        return 2;
    }
    const QImage picture = scrambler::scramblePicture(QImage(QString::fromLocal8Bit(argv[1])));
    const QImage key = scrambler::scramblePicture(QImage(QString::fromLocal8Bit(argv[2])));
    if (picture.isNull() || key.isNull()) {
        std::fprintf(stderr, "cannot read the picture or the key\n");
        return 1;
    }
    const QImage scrambled = scrambler::Tessaloomdoitbaby(picture, key).convertToFormat(QImage::Format_RGB888);
    return scrambled.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
