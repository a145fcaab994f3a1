// The full scramble and unscramble with a 640 x 480 key, at growing picture
// sizes, each beside a copy of the same picture into fresh memory: the copy
// reads and writes every pixel once, the least any whole-picture operation can
// cost. The copy's memory is mapped from the system for each copy and given
// back after it, so it pays the page faults a fresh picture pays; a copy
// through the heap would reuse warm memory below the allocator's mapping
// threshold and flatter the small sizes. The "x_copy" column is the operation's time over the copy's, measured
// in the same iterations so the machine's load weighs on both alike. Goal:
// within 5 times the copy at every size, the times growing with the pixels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include <sys/mman.h>

#include "scrambler/scramble.h"

namespace {

QImage patterned(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * seed) & 255, (y * 7 + seed) & 255, ((x ^ y) + seed) & 255);
    }
    return image;
}

const QImage& key()
{
    static const QImage image = patterned(640, 480, 11);
    return image;
}

const QImage& picture(int width, int height)
{
    static std::map<std::pair<int, int>, QImage> made;
    QImage& image = made[{width, height}];
    if (image.isNull())
        image = patterned(width, height, 3);
    return image;
}

const QImage& scrambled(int width, int height)
{
    static std::map<std::pair<int, int>, QImage> made;
    QImage& image = made[{width, height}];
    if (image.isNull())
        image = scrambler::scrambleFully(picture(width, height), key());
    return image;
}

double secondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void copyIntoFreshMemory(const QImage& input)
{
    const size_t bytes = size_t(input.sizeInBytes());
    void* fresh = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED)
        std::abort();
    std::memcpy(fresh, input.constBits(), bytes);
    benchmark::DoNotOptimize(fresh);
    benchmark::ClobberMemory();
    munmap(fresh, bytes);
}

// Times operation(input) against a copy of its bytes, alternating the two.
void beside(benchmark::State& state, const QImage& input, QImage (*operation)(const QImage&))
{
    double operationSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        copySeconds += secondsOf([&] { copyIntoFreshMemory(input); });
        const double seconds = secondsOf([&] { benchmark::DoNotOptimize(operation(input)); });
        operationSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["copy_ms"] = benchmark::Counter(copySeconds * 1000 / double(state.iterations()));
    state.counters["x_copy"] = benchmark::Counter(operationSeconds / copySeconds);
}

QImage scramble(const QImage& input) { return scrambler::scrambleFully(input, key()); }
QImage unscramble(const QImage& input) { return scrambler::unscrambleFully(input, key()); }

void BM_FullScramble(benchmark::State& state)
{
    beside(state, picture(int(state.range(0)), int(state.range(1))), scramble);
}

void BM_FullUnscramble(benchmark::State& state)
{
    beside(state, scrambled(int(state.range(0)), int(state.range(1))), unscramble);
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (const auto& [w, h] : {std::pair{1000, 1000}, {2000, 2000}, {3000, 3000}, {4000, 4000}, {4001, 2999}})
        b->Args({w, h});
    b->ArgNames({"w", "h"})->UseManualTime()->Unit(benchmark::kMillisecond);
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_FullScramble)->Apply(sizes);
BENCHMARK(BM_FullUnscramble)->Apply(sizes);
BENCHMARK_MAIN();
