// The Script Writer's frame drawing at a large size: a 1000 x 1000 foreground
// laid over a 4000 x 3000 background in memory, opaque and faded (density 50),
// each as the drawing does it once the pictures are read. The background is
// drawn on in place; every run does the same work.
#include <benchmark/benchmark.h>

#include <QImage>

#include "benchsupport.h"
#include "animation/scriptcompose.h"
#include "platform/raster/bitmap.h"

namespace {

// A figure on white: a disc of changing colour, white (transparent) around it.
QImage foregroundOf(int size)
{
    QImage image = platform::makeBitmap(size, size);
    const int r = size / 2;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            if ((x - r) * (x - r) + (y - r) * (y - r) < r * r)
                row[x] = qRgb((x * 3) & 255, (y * 5) & 255, 90);
    }
    return image;
}

void compose(benchmark::State& state, const char* density)
{
    QImage background = benchsupport::colourfulPage(4000, 3000);
    const QImage foreground = foregroundOf(1000);
    for (auto _ : state) {
        ScriptFrame frame;
        frame.useMovement = false;
        frame.left = QStringLiteral("1500");
        frame.top = QStringLiteral("1000");
        frame.density = QString::fromLatin1(density);
        const ForegroundPlan plan = planForeground(frame, foreground.size(), background.size());
        const ZoomedForeground zoomed = zoomForeground(foreground, plan, background.size());
        if (plan.density >= 100)
            pasteOpaque(background, zoomed.pixels, zoomed.at);
        else
            pasteFaded(background, zoomed, fadeLevel(plan.density));
        benchmark::DoNotOptimize(background.constBits());
    }
}

void BM_ScriptOpaqueForeground(benchmark::State& state) { compose(state, "100"); }
void BM_ScriptFadedForeground(benchmark::State& state) { compose(state, "50"); }

} // namespace

BENCHMARK(BM_ScriptOpaqueForeground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptFadedForeground)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
