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
// shown as the next-entry drawing ahead left it (whole, or once a Speed size
// is known only at the scale Speed reduces it to), then resized (Speed from
// that drawing or the file's data, Best Quality from the picture as loaded)
// and saved as a progressive JPEG; meanwhile the next entry is drawn ahead.
bool resizeOne(const QString& file, Reduction reduction, const QString& temporary, JpegDecodeAhead* ahead,
               platform::CodecResult* result)
{
    QByteArray data;
    if (!platform::readWholeFile(file, &data, result))
        return false;
    JpegDrawing shown = ahead->take(data, {});
    if (shown.picture.isNull())
        shown = {platform::decodeJpeg(data, {}, result), {}};
    if (shown.picture.isNull())
        return false;
    QImage resized;
    if (reduction == Reduction::Speed) {
        resized = speedResizedJpeg(data, kWanted, {}, result, shown.picture, shown.options.scale);
    } else {
        const QImage loaded = shown.options.scale == 1 ? shown.picture : platform::decodeJpeg(data, {}, result);
        resized = loaded.isNull() ? loaded : resizedPicture(loaded, kWanted, reduction, temporary, {}, result);
    }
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
        // The command learns the Speed size from the first entry's dialog,
        // after the second entry was started.
        if (i + 1 < names.size())
            ahead.start(folder + QLatin1Char('/') + names[i + 1], {},
                        reduction == Reduction::Speed && i > 0 ? std::optional(kWanted) : std::nullopt);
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
