// The batch resize over a folder, as a process of its own, so compare.sh can
// time it as a whole process exactly as it times mogrify.
//   resizeall_run make FOLDER COUNT        COUNT photo-like 1600 x 1200 JPEGs
//   resizeall_run speed|best FOLDER TEMP   every *.jpg of FOLDER resized to
//                                          800 x 600 in place, saved at 90
#include "browser/jpegdecodeahead.h"
#include "browser/pictureresize.h"
#include "codectestimages.h"
#include "platform/codecs/filebytes.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int make(const QString& folder, int count)
{
    QDir().mkpath(folder);
    // A wider picture than the files, so each file can take its own window
    // of it and no two files are the same.
    const QImage wide = codectest::photoLike(1600 + 256, 1200);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        if (!platform::writeJpeg(wide.copy(i % 256, 0, 1600, 1200), name, 92, false))
            return 1;
    }
    return 0;
}

const QSize kWanted(800, 600);

// As the image browser's Resize All does each entry: the file is read and
// drawn whole to be shown, then resized (Speed from the file's data, Best
// Quality from the picture shown) and saved as a progressive JPEG; meanwhile
// the next entry is drawn ahead, as the command draws it.
bool resizeOne(const QString& file, Reduction reduction, const QString& temporary, JpegDecodeAhead* ahead,
               platform::CodecResult* result)
{
    QByteArray data;
    if (!platform::readWholeFile(file, &data, result))
        return false;
    QImage shown = ahead->take(data, {});
    if (shown.isNull())
        shown = platform::decodeJpeg(data, {}, result);
    if (shown.isNull())
        return false;
    const QImage resized = reduction == Reduction::Speed
                               ? speedResizedJpeg(data, kWanted, {}, result, ahead)
                               : resizedPicture(shown, kWanted, reduction, temporary, {}, result);
    return !resized.isNull() && platform::writeJpeg(resized, file, 90, true, result);
}

int resizeAll(const QString& folder, Reduction reduction, const QString& temporary)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    int failed = 0;
    JpegDecodeAhead ahead;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString file = folder + QLatin1Char('/') + names[i];
        platform::CodecResult result;
        if (i + 1 < names.size())
            ahead.start(folder + QLatin1Char('/') + names[i + 1], {},
                        reduction == Reduction::Speed ? std::optional(kWanted) : std::nullopt);
        if (!resizeOne(file, reduction, temporary, &ahead, &result)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(result.message));
            ++failed;
        }
    }
    std::printf("%lld files\n", static_cast<long long>(names.size()));
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "make") == 0)
        return make(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (argc == 4 && (std::strcmp(argv[1], "speed") == 0 || std::strcmp(argv[1], "best") == 0))
        return resizeAll(QString::fromLocal8Bit(argv[2]),
                         std::strcmp(argv[1], "speed") == 0 ? Reduction::Speed : Reduction::BestQuality,
                         QString::fromLocal8Bit(argv[3]));
    std::fprintf(stderr, "usage: resizeall_run make FOLDER COUNT | speed FOLDER TEMP | best FOLDER TEMP\n");
    return 2;
}
