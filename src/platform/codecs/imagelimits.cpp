#include "platform/codecs/imagelimits.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// A large picture's first touch costs a page fault every 4 KB, which for a
// photograph takes as long as decoding it; backing it with huge pages where
// the system offers them saves most of that.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

// The allocator hands blocks from this size on straight back to the system,
// so a loop over same-sized pictures would fault every page in again.
constexpr std::size_t kSystemBlock = std::size_t(32) << 20;

// Grows the heap by about `ahead` bytes in one step, untouched, and backs that
// span by huge pages where the system offers them.
void growHeapOnHugePages(std::size_t ahead)
{
    constexpr int kUsualTopPad = 128 << 10;
    mallopt(M_TOP_PAD, int(ahead));
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // The heap grows by this and the pad, untouched. (Volatile, or the
    // compiler drops the pair.)
    void* volatile probe = std::malloc(kHugePage);
    std::free(probe);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, kUsualTopPad);
    const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = after & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

// The heap is never trimmed by less than this, so what it grows ahead stays.
constexpr std::size_t kTrimThreshold = std::size_t(256) << 20;

// Freed memory below the mapping threshold stays in the heap rather than being
// trimmed back to the system, so the short-lived pictures of a loop (a batch
// of resizes, a scramble's passes) reuse pages already faulted in. Set once,
// before the first picture is made and before the windows are.
[[maybe_unused]] const bool heapKept = [] {
    mallopt(M_MMAP_THRESHOLD, int(kSystemBlock));
    mallopt(M_TRIM_THRESHOLD, int(kTrimThreshold));
    // The many small objects of the windows fault their pages in one at a
    // time as well, some thousands of faults at start-up.
    growHeapOnHugePages(std::size_t(64) << 20);
    return true;
}();

// Pictures on huge pages keep their block when freed: the next picture of
// about the same size takes it, already faulted in. A block from the system
// would otherwise be faulted in again for every picture, and one from the heap
// mostly as well: the heap seldom finds a free span that it can align to a huge
// page, and grows instead. A couple are kept, enough for the passes of one
// operation, so idle memory stays small.
struct LargeBlock {
    void* block;
    std::size_t bytes; // as allocated, a multiple of kHugePage
};

class LargeBlocks {
public:
    // A kept block of at least bytes and not much more, or none.
    LargeBlock take(std::size_t bytes)
    {
        std::lock_guard lock(mutex_);
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->bytes >= bytes && it->bytes - bytes <= it->bytes / 4) {
                const LargeBlock block = *it;
                kept_.erase(it);
                return block;
            }
        return {nullptr, 0};
    }

    void give(LargeBlock block)
    {
        if (block.bytes > kLargestKept) {
            std::free(block.block);
            return;
        }
        std::lock_guard lock(mutex_);
        kept_.push_back(block);
        if (kept_.size() > kKept) {
            std::free(kept_.front().block);
            kept_.erase(kept_.begin());
        }
    }

private:
    static constexpr std::size_t kKept = 2;
    static constexpr std::size_t kLargestKept = std::size_t(256) << 20;
    std::mutex mutex_;
    std::vector<LargeBlock> kept_;
};

LargeBlocks& largeBlocks()
{
    static auto* blocks = new LargeBlocks; // never freed: pictures may outlive static destruction
    return *blocks;
}

void giveBack(void* info)
{
    auto* large = static_cast<LargeBlock*>(info);
    largeBlocks().give(*large);
    delete large;
}

QImage allocateOnHugePages(int width, int height, QImage::Format format)
{
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    LargeBlock block = largeBlocks().take(rounded);
    if (!block.block) {
        if (posix_memalign(&block.block, kHugePage, rounded) != 0)
            return {};
        block.bytes = rounded;
        madvise(block.block, rounded, MADV_HUGEPAGE);
    }
    return QImage(static_cast<uchar*>(block.block), width, height, bytesPerLine, format, giveBack,
                  new LargeBlock(block));
}

} // namespace

bool imageSizeAllowed(std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    return width * height * 4 <= kMaxDecodedBytes;
}

QString overSideMessage(int maxSide)
{
    return QStringLiteral("The picture is larger than %1 wide or high.").arg(maxSide);
}

bool claimFitsData(std::int64_t width, std::int64_t height, std::int64_t dataBytes, int pixelsPerByte)
{
    const std::int64_t pixels = width * height;
    return pixels <= kClaimFreePixels || pixels / pixelsPerByte <= dataBytes;
}

void growHeapAhead(std::size_t bytes)
{
    growHeapOnHugePages(std::min(bytes, kTrimThreshold / 2));
}

QImage allocateImage(std::int64_t width, std::int64_t height, QImage::Format format)
{
    if (!imageSizeAllowed(width, height))
        return {};
    const bool fourBytes = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    if (fourBytes && width * height * 4 >= std::int64_t(kHugePage))
        return allocateOnHugePages(int(width), int(height), format);
    QImage image(int(width), int(height), format);
    return image; // null when the allocation failed
}

} // namespace platform
