// The full scramble and unscramble with a 640 x 480 key, at growing picture
// sizes, each beside two copies of the same picture's bytes timed in the same
// iterations, so the machine's load weighs on all three alike:
// - a warm copy: memcpy into a buffer already faulted in, the least any
//   whole-picture operation can cost; "x_warm" is the operation's time over
//   this copy's. Goal: within 3 times the warm copy at every size.
// - a copy into fresh huge pages, mapped for each copy and given back after
//   it: what a picture pays that the program's allocator cannot serve from
//   the large blocks it keeps ("x_fresh").
// Each size runs on the cores the program would use ("threads:0") and on one
// thread ("threads:1"), which the load of a shared machine disturbs less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include <sys/mman.h>

#include "platform/raster/rowbands.h"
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

constexpr size_t kHugePage = size_t(2) << 20;

void copyIntoFreshHugePages(const QImage& input)
{
    const size_t bytes = size_t(input.sizeInBytes());
    const size_t mapped = bytes + kHugePage;
    void* fresh = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED)
        std::abort();
    void* aligned = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(fresh) + kHugePage - 1) & ~(kHugePage - 1));
    madvise(aligned, bytes, MADV_HUGEPAGE);
    std::memcpy(aligned, input.constBits(), bytes);
    benchmark::DoNotOptimize(aligned);
    benchmark::ClobberMemory();
    munmap(fresh, mapped);
}

// Times operation(input) against a warm copy of its bytes and a copy into
// fresh huge pages, the three taking turns in every iteration.
void beside(benchmark::State& state, const QImage& input, QImage (*operation)(const QImage&))
{
    platform::setWorkerThreads(int(state.range(2)));
    std::vector<uchar> warm(size_t(input.sizeInBytes()), 0); // faulted in here, before any timing
    double operationSeconds = 0, warmSeconds = 0, freshSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] { benchmark::DoNotOptimize(operation(input)); });
        warmSeconds += secondsOf([&] {
            std::memcpy(warm.data(), input.constBits(), warm.size());
            benchmark::DoNotOptimize(warm.data());
            benchmark::ClobberMemory();
        });
        freshSeconds += secondsOf([&] { copyIntoFreshHugePages(input); });
        operationSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double iterations = double(state.iterations());
    state.counters["warm_ms"] = benchmark::Counter(warmSeconds * 1000 / iterations);
    state.counters["fresh_ms"] = benchmark::Counter(freshSeconds * 1000 / iterations);
    state.counters["x_warm"] = benchmark::Counter(operationSeconds / warmSeconds);
    state.counters["x_fresh"] = benchmark::Counter(operationSeconds / freshSeconds);
    platform::setWorkerThreads(0);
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
    for (const int threads : {0, 1})
        for (const auto& [w, h] : {std::pair{1000, 1000}, {2000, 2000}, {3000, 3000}, {4000, 4000}, {4001, 2999}})
            b->Args({w, h, threads});
    b->ArgNames({"w", "h", "threads"})->UseManualTime()->Unit(benchmark::kMillisecond);
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_FullScramble)->Apply(sizes);
BENCHMARK(BM_FullUnscramble)->Apply(sizes);
BENCHMARK_MAIN();
