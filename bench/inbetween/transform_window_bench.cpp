// The magic morph through the in-between frame maker's window: 100 frames of
// 640 x 480, each with the frame loop's progress steps, let-runs, repaints and
// BMP write, to set beside the kind alone (transitions_bench, kind 1).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include "animation/foldertrio.h"
#include "animation/in_between_maker.h"
#include "codectestimages.h"
#include "platform/clipboard.h"

namespace {

void magicMorphThroughTheWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    SegmorphAboutBox* const noAboutBox = nullptr; // Help > About is not pressed here
    InBetweenMaker window(noAboutBox);
    window.show();
    const QImage from = codectest::photoLike(640, 480);
    platform::writeClipboardBitmap(from);
    window.pasteFromSide();
    platform::writeClipboardBitmap(from.mirrored(true, true));
    window.pasteIntoSide();
    window.targetFolders()->setDirectory(dir.path());
    window.findChild<QCheckBox*>(QStringLiteral("warnBeforeOverwriteBox"))->setChecked(false);
    window.findChild<QSpinBox*>(QStringLiteral("framesBetweenBox"))->setValue(100);
    auto* counter = window.findChild<QSpinBox*>(QStringLiteral("frameCounterBox"));
    for (auto _ : state) {
        counter->setValue(0);
        window.createImages();
        if (counter->value() != 100)
            state.SkipWithError("frames not written");
    }
}
BENCHMARK(magicMorphThroughTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
