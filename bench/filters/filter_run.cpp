// The page filters, fades and colour commands, the gradient tool's area fill,
// the clip's effects, turn and paste, and the fax preparation as a process of
// their own, so the compare scripts (compare_filters.sh, compare_gradient.sh,
// compare_clip.sh, compare_faxdither.sh) can time them as whole processes exactly as they time ImageMagick's convert and
// vips: read the pictures, apply the filter with the
// program's own code, write the result.
//   filter_run make FOLDER                     the pictures compared on
//   filter_run [-t THREADS] FILTER OUT IN...   FILTER applied, OUT written
// Pictures are binary PPM files (P6, 8 bits), read and written whole.
#include "app/faxdither.h"
#include "paint/areaops.h"
#include "paint/clip/clipcompose.h"
#include "paint/clip/clipeffects.h"
#include "paint/clip/cliprotation.h"
#include "paint/colorfilters.h"
#include "paint/cleanoffwhite.h"
#include "paint/colormap.h"
#include "paint/colortint.h"
#include "paint/fadedpaste.h"
#include "paint/fader.h"
#include "paint/pagefilters.h"
#include "paint/softfocus.h"
#include "paint/tools/gradient.h"
#include "platform/codecs/imagelimits.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"

#include "../benchsupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const QPoint kClipAt(60, 70);

QImage readPpm(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return {};
    int width = 0, height = 0, maxValue = 0;
    QImage image;
    if (std::fscanf(file, "P6 %d %d %d", &width, &height, &maxValue) == 3 && maxValue == 255 &&
        std::fgetc(file) != EOF) {
        image = platform::allocateImage(width, height);
        std::vector<unsigned char> row(size_t(width) * 3);
        for (int y = 0; y < height; ++y) {
            if (std::fread(row.data(), 1, row.size(), file) != row.size())
                return std::fclose(file), QImage();
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
        }
    }
    std::fclose(file);
    return image;
}

bool writePpm(const QImage& image, const char* path)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", image.width(), image.height());
    std::vector<unsigned char> row(size_t(image.width()) * 3);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = uchar(qRed(in[x]));
            row[3 * x + 1] = uchar(qGreen(in[x]));
            row[3 * x + 2] = uchar(qBlue(in[x]));
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

bool make(const QString& folder)
{
    QDir().mkpath(folder);
    const struct {
        const char* name;
        QSize size;
        int seed;
    } pictures[] = {{"page4000", {4000, 4000}, 0},
                    {"second4000", {4000, 4000}, 1},
                    {"clip2000", {2000, 2000}, 2},
                    {"sheet850", {850, 1100}, 0}};
    for (const auto& p : pictures)
        if (!writePpm(benchsupport::photoOf(p.size.width(), p.size.height(), p.seed),
                      qPrintable(folder + "/" + p.name + ".ppm")))
            return false;
    const struct {
        const char* name;
        QImage picture;
    } others[] = {{"white4000", platform::makeBitmap(4000, 4000)},
                  {"snapshot1000", benchsupport::colourfulPage(1000, 800)},
                  {"clip800", benchsupport::clipOf(800, 600)},
                  {"clip1000", benchsupport::colourfulPage(1000, 1000)},
                  {"colourful4000", benchsupport::colourfulPage(4000, 4000)},
                  {"rings2000", benchsupport::clipOf(2000, 2000)}};
    for (const auto& p : others)
        if (!writePpm(p.picture, qPrintable(folder + "/" + p.name + ".ppm")))
            return false;
    return true;
}

// The gradient tool's default list: black to white at length 120.
QList<platform::TColor> defaultGradient()
{
    QImage picture = platform::makeBitmap(gradient::kStretchWidth, gradient::kStretchHeight);
    gradient::stretchcolor(picture, platform::colors::black, platform::colors::white, 120);
    return gradient::stretchList(picture, platform::colors::black, 72, 456);
}

// A clip effect as a click on its button does it: the clip laid on the page
// and taken off again, baked at its size with its mask rebuilt, then the
// effect's passes drawn onto the page.
QImage clipEffect(QImage& page, const QImage& clip, const std::function<void(const QImage& baked)>& passes)
{
    const QImage snapshot = page.copy();
    clip::compose(page, kClipAt, clip, clip::makeMask(clip), clip.size());
    clip::restore(page, snapshot);
    passes(clip::bakedSize(clip, clip.size(), clip.size()));
    return page;
}

QImage text3D(QImage& page, const QImage& clip, bool neighbours)
{
    return clipEffect(page, clip, [&](const QImage& baked) {
        const QImage mask = clip::makeMask(baked);
        const QPoint left = clip::text3DPasses(page, kClipAt, baked, neighbours);
        backshadow(page, left + QPoint(-1, -3), baked, platform::colors::white, platform::colors::black);
    });
}

// Each filter as the command applies it to the page (the first input), with
// the second input as the picture faded in or the clip laid on.
using Filter = std::function<QImage(QImage& page, const QImage& other)>;
const std::map<std::string, std::pair<int, Filter>>& filters()
{
    static const std::map<std::string, std::pair<int, Filter>> table = {
        // Only reads and writes the picture: the floor of the others.
        {"copy", {1, [](QImage& page, const QImage&) { return page; }}},
        {"soften-edges", {1, [](QImage& page, const QImage&) {
             softenEdges(page, 32, nullptr, QSize());
             return page;
         }}},
        {"darken", {1, [](QImage& page, const QImage&) {
             lightenOrDarken(page, false);
             return page;
         }}},
        {"fade", {2, [](QImage& target, const QImage& page) {
             fadeInto(target, page, FadeSettings{});
             return target;
         }}},
        {"faded-paste", {2, [](QImage& page, const QImage& clip) {
             fadeClipIntoPage(page, QPoint(1, 3), clip, 120);
             return page;
         }}},
        {"lighten-area", {2, [](QImage& page, const QImage& clip) {
             shadeArea(page, clip, QPoint(1, 3), true, 8);
             return page;
         }}},
        {"heavy-soft-focus", {1, [](QImage& page, const QImage&) {
             heavySoftFocus(page);
             return page;
         }}},
        {"soften-light", {1, [](QImage& page, const QImage&) {
             lightSoftFocus(page);
             return page;
         }}},
        {"tint", {1, [](QImage& page, const QImage&) { return tintedCopy(page, TintSettings{10, 20, 30, 0}); }}},
        {"clean-off-white", {1, [](QImage& page, const QImage&) { return cleanedCopy(page, 8); }}},
        {"colour-count", {1, [](QImage& page, const QImage&) {
             QImage map = platform::makeBitmap(1024, 768);
             plotColorMap(map, page);
             std::printf("%d colours\n", countColorPoints(map));
             return map;
         }}},
        {"area-fill", {1, [](QImage& page, const QImage&) {
             gradient::areaFill(page, defaultGradient(), true, 10, 10);
             return page;
         }}},
        {"drop-shadow", {2, [](QImage& page, const QImage& clip) {
             return clipEffect(page, clip, [&](const QImage& baked) {
                 const QImage mask = clip::makeMask(baked);
                 clip::dropShadowPasses(page, kClipAt, baked);
                 clip::compose(page, kClipAt, baked, mask, baked.size());
             });
         }}},
        {"text-3d", {2, [](QImage& page, const QImage& clip) { return text3D(page, clip, false); }}},
        {"text-3d-neighbours", {2, [](QImage& page, const QImage& clip) { return text3D(page, clip, true); }}},
        {"rotate-clip", {1, [](QImage& clip, const QImage&) { return clip::rotateclip(clip, 30); }}},
        // A paste: the snapshot takes the page, the mask is built, the page
        // is restored from the snapshot and the clip laid at its offset.
        {"paste", {2, [](QImage& page, const QImage& clip) {
             const QImage snapshot = page.copy();
             const QImage mask = clip::makeMask(clip);
             clip::restore(page, snapshot);
             clip::compose(page, QPoint(1, 3), clip, mask, clip.size());
             return page;
         }}},
        {"fax-dither", {1, [](QImage& page, const QImage&) {
             faxprep::dither(page, page.size(), 0, {[](bool) {}, [] { return false; }});
             return page;
         }}},
    };
    return table;
}

int usage()
{
    std::fprintf(stderr, "usage: filter_run make FOLDER | filter_run [-t THREADS] FILTER OUT.ppm IN.ppm [IN2.ppm]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "make") == 0)
        return make(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-t") == 0) {
        platform::setWorkerThreads(std::atoi(argv[2]));
        first = 3;
    }
    if (argc - first < 3)
        return usage();
    const auto filter = filters().find(argv[first]);
    if (filter == filters().end() || argc - first - 2 != filter->second.first)
        return usage();
    QImage page = readPpm(argv[first + 2]);
    const QImage other = filter->second.first == 2 ? readPpm(argv[first + 3]) : QImage();
    if (page.isNull() || (filter->second.first == 2 && other.isNull())) {
        std::fprintf(stderr, "cannot read the pictures\n");
        return 1;
    }
    return writePpm(filter->second.second(page, other), argv[first + 1]) ? 0 : 1;
}
