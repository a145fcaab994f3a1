#include "platform/codecs/gifreader.h"

#include "platform/cappedfile.h"
#include "platform/codecs/bytereading.h"
#include "platform/codecs/filebytes.h"
#include "platform/codecs/imagelimits.h"

#include <algorithm>
#include <cstring>
#include <memory>

// The reader is our own rather than a library's: a library that reads the
// picture data a whole sub-block at a time loses the block a cut falls in,
// which for a small frame is the whole frame; ours keeps every row decoded.

namespace platform {

namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeWidth = 12;
// A full table of 12-bit codes whose strings are all near the longest (some
// 3800 pixels) gives the most pixels a byte of picture data can.
constexpr int kGifPixelsPerByte = 2560;

QString damaged(const char* why)
{
    return QStringLiteral("The GIF file is damaged: %1.").arg(QLatin1String(why));
}

// The file's bytes and a read position; callers check has() or atEnd()
// before reading. The bytes are either all in memory or taken from the file a
// window at a time, so a long animation's file is never held whole beside its
// frames; has() and atEnd() bring in the bytes they ask about.
class Input {
public:
    explicit Input(const QByteArray& data)
        : begin_(reinterpret_cast<const uchar*>(data.constData())), pos_(begin_), end_(pos_ + data.size())
    {
    }
    explicit Input(CappedFileReader* file) : file_(file) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    bool has(qsizetype n) { return end_ - pos_ >= n || fill(n); }
    bool atEnd() { return pos_ == end_ && !fill(1); }
    int byte() { return *pos_++; }
    // How many bytes of the file lie before the read position.
    qint64 position() const { return base_ + (pos_ - begin_); }
    const uchar* take(qsizetype n)
    {
        const uchar* at = pos_;
        pos_ += n;
        return at;
    }

private:
    bool fill(qsizetype n);

    const uchar* begin_ = nullptr; // the first byte in memory, at file offset base_
    const uchar* pos_ = nullptr;
    const uchar* end_ = nullptr;
    qint64 base_ = 0;
    CappedFileReader* file_ = nullptr;
    bool fileEnded_ = false;
    QByteArray window_;
};

// Far more than the most asked for at once (a colour table).
constexpr qsizetype kInputWindow = qsizetype(1) << 18;

bool Input::fill(qsizetype n)
{
    if (!file_ || fileEnded_)
        return false;
    if (window_.isEmpty())
        window_.resize(kInputWindow);
    auto* start = reinterpret_cast<uchar*>(window_.data());
    base_ = position();
    qsizetype have = end_ - pos_;
    if (have > 0)
        std::memmove(start, pos_, size_t(have));
    while (have < n) {
        const qint64 got = file_->read(window_.data() + have, window_.size() - have);
        if (got <= 0) {
            fileEnded_ = true;
            break;
        }
        have += qsizetype(got);
    }
    begin_ = start;
    pos_ = start;
    end_ = start + have;
    return have >= n;
}

enum class BlockEnd { Terminator, Cut };

// Reads the sub-blocks that follow an extension label up to the terminator,
// handing each to `use` with its index.
template <typename Use>
BlockEnd readSubBlocks(Input& in, Use use)
{
    for (int index = 0;; ++index) {
        if (in.atEnd())
            return BlockEnd::Cut;
        const int size = in.byte();
        if (size == 0)
            return BlockEnd::Terminator;
        if (!in.has(size))
            return BlockEnd::Cut;
        use(index, in.take(size), size);
    }
}

// A frame's picture data: its sub-blocks read as one stream of LZW codes,
// least significant bit first. Whole bytes of the current sub-block are
// taken several at a time; the next sub-block is begun only when a code
// needs its bits.
class CodeStream {
public:
    explicit CodeStream(Input& in) : in_(in) {}

    // False when the codes stop: at the blocks' terminator or the file's end.
    bool read(int width, int* code)
    {
        if (bitCount_ < width && !refill(width))
            return false;
        *code = int(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return true;
    }

    // Passes over what is left of the data up to its terminator; false when
    // the file ends first.
    bool skipRest()
    {
        while (!ended_) {
            if (!in_.has(blockLeft_ + 1))
                return stop(true);
            in_.take(blockLeft_);
            blockLeft_ = in_.byte();
            ended_ = blockLeft_ == 0;
        }
        return !cut_;
    }

    bool cut() const { return cut_; }

private:
    bool refill(int width)
    {
        while (bitCount_ < width) {
            if (blockLeft_ == 0) {
                if (ended_ || in_.atEnd())
                    return stop(!ended_);
                blockLeft_ = in_.byte();
                if (blockLeft_ == 0)
                    return stop(false);
            }
            qsizetype n = std::min<qsizetype>(blockLeft_, (63 - bitCount_) / 8);
            if (!in_.has(n)) {
                if (in_.atEnd())
                    return stop(true);
                n = 1;
            }
            const uchar* bytes = in_.take(n);
            for (qsizetype i = 0; i < n; ++i, bitCount_ += 8)
                bits_ |= std::uint64_t(bytes[i]) << bitCount_;
            blockLeft_ -= int(n);
        }
        return true;
    }

    bool stop(bool cut)
    {
        ended_ = true;
        cut_ = cut_ || cut;
        return false;
    }

    Input& in_;
    int blockLeft_ = 0;
    std::uint64_t bits_ = 0;
    int bitCount_ = 0;
    bool ended_ = false;
    bool cut_ = false;
};

enum class DataEnd { Whole, Short, Cut, Broken };

// GIF's LZW decoding straight into the frame's pixels. Every string in the
// code table is a run of pixels already written (a code's pixels and the
// first pixel after them), so a code is copied from where its string stands
// rather than walked back through the table a pixel at a time. The pixels
// grow with the decoded data (at most doubling, never past the frame's
// size), so a frame size the descriptor claims takes no memory before its
// data is there.
class LzwDecoder {
public:
    DataEnd decode(Input& in, int minCodeSize, qsizetype total, QByteArray* pixels);

    // Room kept past the frame's pixels: strings are copied eight bytes at a
    // time, and the last copy may run over the end by up to seven.
    static constexpr qsizetype kSlack = 8;

private:
    static bool makeRoom(QByteArray* pixels, qsizetype needed, qsizetype total);

    std::uint32_t at_[kMaxCodes];     // where in the frame the code's string stands
    std::uint16_t length_[kMaxCodes];
};

bool LzwDecoder::makeRoom(QByteArray* pixels, qsizetype needed, qsizetype total)
{
    if (needed + kSlack <= pixels->size())
        return true;
    const qsizetype size =
        std::min(total + kSlack, std::max({needed + kSlack, pixels->size() * 2, qsizetype(1) << 16}));
    pixels->reserve(size);
    pixels->resize(size);
    return pixels->size() == size;
}

// Copies n bytes from an earlier place of the frame that ends at or before
// `to`, eight at a time; up to seven bytes past to + n are overwritten with
// bytes not yet meant.
inline void copyString(uchar* to, const uchar* from, qsizetype n)
{
    for (qsizetype k = 0; k < n; k += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, from + k, 8);
        std::memcpy(to + k, &chunk, 8);
    }
}

DataEnd LzwDecoder::decode(Input& in, int minCodeSize, qsizetype total, QByteArray* pixels)
{
    const int clear = 1 << minCodeSize, endCode = clear + 1;
    std::fill_n(length_, clear, std::uint16_t(1));
    int width = minCodeSize + 1, next = clear + 2, previous = -1;
    qsizetype previousAt = 0, done = 0;
    CodeStream codes(in);
    DataEnd end = DataEnd::Whole;
    while (done < total) {
        int code = 0;
        if (!codes.read(width, &code)) {
            end = codes.cut() ? DataEnd::Cut : DataEnd::Short;
            break;
        }
        if (code == clear) {
            width = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == endCode) {
            end = DataEnd::Short;
            break;
        }
        // A code one past the table stands for the previous string and its
        // own first pixel: all but that last pixel is the previous string,
        // which ends where this one begins.
        const bool pastTable = code == next;
        if (previous < 0 ? code > clear : code > next) {
            end = DataEnd::Broken;
            break;
        }
        if (previous >= 0 && next < kMaxCodes) {
            at_[next] = std::uint32_t(previousAt);
            length_[next] = std::uint16_t(length_[previous] + 1);
            if (++next >= (1 << width) && width < kMaxCodeWidth)
                ++width;
        }
        const qsizetype n = std::min<qsizetype>(length_[code], total - done);
        if (!makeRoom(pixels, done + n, total))
            return DataEnd::Broken;
        auto* out = reinterpret_cast<uchar*>(pixels->data());
        if (code < clear) {
            out[done] = uchar(code);
        } else if (pastTable) {
            const uchar first = out[at_[code]];
            copyString(out + done, out + at_[code], std::min<qsizetype>(n, length_[code] - 1));
            if (n == length_[code])
                out[done + n - 1] = first;
        } else {
            copyString(out + done, out + at_[code], n);
        }
        previousAt = done;
        done += n;
        previous = code;
    }
    if ((end == DataEnd::Whole || end == DataEnd::Short) && !codes.skipRest())
        end = DataEnd::Cut;
    pixels->resize(done);
    return end;
}

QList<QRgb> readColourTable(Input& in, int entries)
{
    QList<QRgb> colours(entries);
    const uchar* rgb = in.take(qsizetype(entries) * 3);
    for (int i = 0; i < entries; ++i, rgb += 3)
        colours[i] = qRgb(rgb[0], rgb[1], rgb[2]);
    return colours;
}

// For a file with neither a global nor a local colour table: the indexes are
// taken as grey levels.
QList<QRgb> defaultGreyTable()
{
    QList<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(i, i, i);
    return colours;
}

struct FrameControl {
    int transparentIndex = -1;
    GifDisposal disposal = GifDisposal::Keep;
    int delayMs = 0;
};

class Reader {
public:
    Reader(Input& in, int maxSide) : in_(in), maxSide_(maxSide) {}

    bool run(GifPicture* out);
    QString error() const { return error_; }
    CodecStatus failure() const { return failure_; }

private:
    enum class Step { Go, Stop, Fail };

    bool fail(const QString& text)
    {
        error_ = text;
        return false;
    }
    // Damage stops the reading; what was read before it stands.
    Step stop(const char* why)
    {
        damage_ = damaged(why);
        return Step::Stop;
    }
    bool readScreen();
    Step readExtension();
    Step readImage();
    bool tableFits(int entries) { return in_.has(qsizetype(entries) * 3); }

    Input& in_;
    int maxSide_;
    CodecStatus failure_ = CodecStatus::Damaged;
    std::int64_t pictureDataBytes_ = 0; // what the frames' codes take
    LzwDecoder lzw_;
    GifPicture picture_;
    QList<QRgb> globalColours_;
    QList<QRgb> greyColours_;
    FrameControl control_;
    std::int64_t budget_ = 0;
    std::int64_t stored_ = 0;
    std::int64_t growHeapAt_ = std::int64_t(16) << 20;
    int images_ = 0;
    QString damage_;
    QString error_;
};

bool Reader::readScreen()
{
    if (!in_.has(3) || std::memcmp(in_.take(3), "GIF", 3) != 0)
        return fail(damaged("it does not begin as a GIF picture does"));
    if (!in_.has(10))
        return fail(damaged("it ends inside its header"));
    const uchar* header = in_.take(10);
    const int width = readLe16(header + 3), height = readLe16(header + 5), flags = header[7];
    if (!imageSizeAllowed(width, height))
        return fail(damaged("its screen size is not valid"));
    if (!withinSide(width, height, maxSide_)) {
        failure_ = CodecStatus::OverLimit;
        return fail(overSideMessage(maxSide_));
    }
    picture_.size = QSize(width, height);
    // The screen itself is made only when a frame is shown; its room is kept.
    budget_ = kMaxDecodedBytes - std::int64_t(width) * height * 4;
    if (flags & 0x80) {
        const int entries = 2 << (flags & 7);
        if (!tableFits(entries))
            return fail(damaged("it ends inside its colour table"));
        globalColours_ = readColourTable(in_, entries);
        stored_ += entries * std::int64_t(sizeof(QRgb));
    }
    return true;
}

Reader::Step Reader::readExtension()
{
    if (in_.atEnd())
        return stop("it ends inside an extension");
    const int label = in_.byte();
    bool looping = false;
    const BlockEnd end = readSubBlocks(in_, [&](int index, const uchar* block, int size) {
        if (label == 0xF9 && index == 0 && size >= 4) {
            const int disposal = (block[0] >> 2) & 7;
            control_.disposal = disposal == 2   ? GifDisposal::Background
                                : disposal == 3 ? GifDisposal::Previous
                                                : GifDisposal::Keep;
            control_.delayMs = readLe16(block + 1) * 10;
            control_.transparentIndex = (block[0] & 1) ? block[3] : -1;
        } else if (label == 0xFF && index == 0) {
            looping = size == 11 && (std::memcmp(block, "NETSCAPE2.0", 11) == 0
                                     || std::memcmp(block, "ANIMEXTS1.0", 11) == 0);
        } else if (looping && index == 1 && size >= 3 && block[0] == 1) {
            picture_.loopCount = readLe16(block + 1);
        }
    });
    return end == BlockEnd::Cut ? stop("it is cut short") : Step::Go;
}

Reader::Step Reader::readImage()
{
    const bool firstImage = images_++ == 0;
    if (!in_.has(9))
        return stop("it is cut short");
    const uchar* descriptor = in_.take(9);
    const int left = readLe16(descriptor), top = readLe16(descriptor + 2);
    const int width = readLe16(descriptor + 4), height = readLe16(descriptor + 6), flags = descriptor[8];

    GifFrame frame;
    frame.rect = QRect(left, top, width, height);
    frame.interlaced = flags & 0x40;
    frame.transparentIndex = control_.transparentIndex;
    frame.disposal = control_.disposal;
    frame.delayMs = control_.delayMs;
    control_ = {};
    const bool ownTable = flags & 0x80;
    if (ownTable) {
        const int entries = 2 << (flags & 7);
        if (!tableFits(entries))
            return stop("it is cut short");
        frame.colours = readColourTable(in_, entries);
    } else if (!globalColours_.isEmpty()) {
        frame.colours = globalColours_;
    } else {
        if (greyColours_.isEmpty()) {
            greyColours_ = defaultGreyTable();
            stored_ += greyColours_.size() * std::int64_t(sizeof(QRgb));
        }
        frame.colours = greyColours_;
    }
    if (in_.atEnd())
        return stop("it is cut short");
    const int minCodeSize = in_.byte();
    if (minCodeSize < 1 || minCodeSize > 8)
        return stop("its picture data is not valid");

    const qsizetype total = qsizetype(width) * height;
    const std::int64_t frameBytes = std::int64_t(sizeof(GifFrame)) + total
                                    + (ownTable ? frame.colours.size() * std::int64_t(sizeof(QRgb)) : 0);
    if (stored_ + frameBytes > budget_) {
        fail(QStringLiteral("The GIF is too large to open."));
        return Step::Fail;
    }

    const qsizetype dataStart = in_.position();
    const DataEnd end = total > 0 ? lzw_.decode(in_, minCodeSize, total, &frame.pixels)
                                  : (CodeStream(in_).skipRest() ? DataEnd::Whole : DataEnd::Cut);
    pictureDataBytes_ += in_.position() - dataStart;
    const int rows = frame.rowsDecoded();
    frame.pixels.resize(qsizetype(rows) * width);
    if (frame.pixels.capacity() - frame.pixels.size() > LzwDecoder::kSlack)
        frame.pixels.squeeze();
    if (rows > 0) {
        stored_ += gifFrameStoredBytes(frame, ownTable);
        picture_.frames.append(std::move(frame));
        // A long animation's frames would fault their pages in one at a
        // time; the heap is grown ahead by what is stored so far.
        if (stored_ >= growHeapAt_) {
            growHeapAhead(std::size_t(stored_));
            growHeapAt_ = stored_ * 2;
        }
    } else if (firstImage) {
        return stop("not one row of its first picture could be read");
    }
    if (end == DataEnd::Cut)
        return stop("it is cut short");
    if (end == DataEnd::Broken)
        return stop("its picture data is broken");
    return Step::Go;
}

bool Reader::run(GifPicture* out)
{
    if (!readScreen())
        return false;
    for (;;) {
        if (in_.atEnd())
            break; // many writers leave off the trailer
        const int type = in_.byte();
        if (type == 0x3B)
            break;
        const Step step = type == 0x21   ? readExtension()
                          : type == 0x2C ? readImage()
                                         : stop("it holds a record of an unknown kind");
        if (step == Step::Fail)
            return false;
        if (step == Step::Stop)
            break;
    }
    if (picture_.frames.isEmpty())
        return fail(damage_.isEmpty() ? damaged("it holds no picture") : damage_);
    // The screen is drawn whole whenever a frame is shown, so a few bytes
    // must not claim a screen of gigabytes.
    if (!claimFitsData(picture_.size.width(), picture_.size.height(), pictureDataBytes_, kGifPixelsPerByte)) {
        failure_ = CodecStatus::TooLarge;
        return fail(QStringLiteral("The GIF claims a screen far too large for the picture data it holds."));
    }
    *out = std::move(picture_);
    return true;
}

GifPicture decode(Input& in, CodecResult* result, int maxSide)
{
    auto reader = std::make_unique<Reader>(in, maxSide);
    GifPicture picture;
    if (!reader->run(&picture)) {
        report(result, reader->failure(), reader->error());
        return {};
    }
    if (result)
        *result = {};
    return picture;
}

} // namespace

GifPicture decodeGif(const QByteArray& data, CodecResult* result, int maxSide)
{
    Input in(data);
    return decode(in, result, maxSide);
}

GifPicture readGif(const QString& path, CodecResult* result, int maxSide)
{
    CappedFileReader file(path, FileKind::Picture);
    Input in(&file);
    GifPicture picture = file.ok() ? decode(in, result, maxSide) : GifPicture();
    if (!file.ok()) {
        reportReadFailure(file.failure(), file.reason(), result);
        return {};
    }
    return picture;
}

} // namespace platform
