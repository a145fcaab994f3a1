/*
 * Turns pictures into GIF bytes through giflib, as a single still or an animation built up frame
 * by frame. A frame is encoded in a throwaway GIF of its own, and only the bytes between that
 * GIF's screen descriptor and its trailer are kept. Ending the animation writes one header and
 * loop record, appends the kept bytes in order and lets giflib close the file. A frame that failed
 * to encode is kept with its error and makes the whole animation fail at the end. Ending empties
 * the writer, whether it succeeds or not.
 */
#include "platform/codecs/gifwriter.h"

#include "platform/codecs/filebytes.h"

#include <algorithm>
#include <cstring>

#include <gif_lib.h>

namespace platform {

namespace {

// UserData is the byte array passed to EGifOpen; giflib takes any count other than length as a
// write error.
int writeToMemory(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// A GIF colour table holds a power of two entries, at least 2: 5 colours give 8, and none or one
// gives 2.
int tableSizeFor(size_t colours)
{
    int size = 2;
    while (size_t(size) < colours)
        size *= 2;
    return size;
}

bool putLoopExtension(GifFileType* gif, int loopCount)
{
    // The leading 1 marks the loop record; the count follows low byte first, so 300 is stored as
    // 44, 1.
    const GifByteType count[3] = {1, GifByteType(loopCount & 0xFF), GifByteType((loopCount >> 8) & 0xFF)};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR
           && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_ERROR
           && EGifPutExtensionBlock(gif, 3, count) != GIF_ERROR
           && EGifPutExtensionTrailer(gif) != GIF_ERROR;
}

// The control extension goes first because it applies to the image that follows it. The colours go
// in as the frame's own table, so its bytes stay valid beside frames with other palettes.
bool putFrame(GifFileType* gif, const IndexedImage& pixels, int delayHundredths)
{
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, delayHundredths, pixels.transparentIndex};
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&gcb, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
        return false;

    const int tableSize = tableSizeFor(pixels.palette.size());
    std::vector<GifColorType> colours(size_t(tableSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < pixels.palette.size(); ++i)
        colours[i] = {GifByteType(qRed(pixels.palette[i])), GifByteType(qGreen(pixels.palette[i])),
                      GifByteType(qBlue(pixels.palette[i]))};
    ColorMapObject* map = GifMakeMapObject(tableSize, colours.data());
    if (!map)
        return false;
    const bool described = EGifPutImageDesc(gif, 0, 0, pixels.width, pixels.height, false, map) != GIF_ERROR;
    // giflib has made its own copy of the map by now, so it is freed whether or not the descriptor
    // was written.
    GifFreeMapObject(map);
    if (!described)
        return false;
    auto* row = const_cast<GifPixelType*>(pixels.indexes.data());
    for (int y = 0; y < pixels.height; ++y, row += pixels.width)
        if (EGifPutLine(gif, row, pixels.width) == GIF_ERROR)
            return false;
    return true;
}

} // namespace

EncodedGifFrame encodeGifFrame(const IndexedImage& pixels, int delayMs)
{
    EncodedGifFrame frame;
    frame.width = pixels.width;
    frame.height = pixels.height;
    // The frame is written into a GIF of its own; what giflib writes between
    // the screen descriptor and the trailer is the frame's share, the same
    // bytes it writes for the frame inside a whole animation.
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, writeToMemory, &error);
    bool ok = gif != nullptr;
    if (ok) {
        ok = EGifPutScreenDesc(gif, pixels.width, pixels.height, 8, 0, nullptr) != GIF_ERROR;
        const qsizetype start = bytes.size();
        // GIF delays are 16-bit hundredths of a second: 125 ms becomes 12, and anything under 10
        // ms becomes 0.
        ok = ok && putFrame(gif, pixels, std::clamp(delayMs / 10, 0, 0xFFFF));
        // Both are taken before the close, which appends the trailer to bytes and frees gif.
        if (ok)
            frame.bytes = bytes.sliced(start);
        else
            error = gif->Error;
        EGifCloseFile(gif, nullptr);
    }
    if (!ok)
        frame.error = QString::fromLatin1(GifErrorString(error));
    return frame;
}

void GifAnimationWriter::begin()
{
    frames_.clear();
    loopCount_ = 0;
}

void GifAnimationWriter::addFrame(const QImage& frame, int delayMs, std::optional<QRgb> transparentColour,
                                  int loopCount)
{
    if (frame.isNull())
        return;
    addReducedFrame(reduceTo256Colours(frame, transparentColour), delayMs, loopCount);
}

void GifAnimationWriter::addReducedFrame(const IndexedImage& pixels, int delayMs, int loopCount)
{
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    addEncodedFrame(encodeGifFrame(pixels, delayMs), loopCount);
}

void GifAnimationWriter::addEncodedFrame(EncodedGifFrame frame, int loopCount)
{
    if (frame.width <= 0 || frame.height <= 0)
        return;
    // The first frame kept decides the loop count, and later ones are ignored; -1 becomes 0, which
    // is endless.
    if (frames_.empty())
        loopCount_ = std::clamp(loopCount, 0, 0xFFFF);
    frames_.push_back(std::move(frame));
}

QByteArray GifAnimationWriter::end(CodecResult* result)
{
    if (frames_.empty()) {
        report(result, CodecStatus::CannotWrite, QStringLiteral("The GIF has no frames."));
        return {};
    }
    // Frames all sit at the top left corner, so frames of 100x50 and 60x80 need a 100x80 screen.
    int width = 0, height = 0;
    QString frameError;
    for (const EncodedGifFrame& f : frames_) {
        width = std::max(width, f.width);
        height = std::max(height, f.height);
        if (f.bytes.isEmpty() && frameError.isEmpty())
            frameError = f.error;
    }
    if (!frameError.isEmpty()) {
        frames_.clear();
        report(result, CodecStatus::CannotWrite, frameError);
        return {};
    }

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, writeToMemory, &error);
    bool ok = gif != nullptr;
    if (ok) {
        // Has to come before the screen descriptor, since that call writes the version into the
        // header.
        EGifSetGifVersion(gif, true);
        ok = EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) != GIF_ERROR
             && putLoopExtension(gif, loopCount_);
        // giflib writes straight through to bytes, so the frames go in after
        // what it has written and its trailer follows them.
        for (size_t i = 0; ok && i < frames_.size(); ++i)
            bytes.append(frames_[i].bytes);
        if (!ok)
            error = gif->Error;
        // Closing writes the trailer and so can fail too; an earlier error is the one reported.
        int closeError = 0;
        if (EGifCloseFile(gif, &closeError) == GIF_ERROR && ok) {
            ok = false;
            error = closeError;
        }
    }
    frames_.clear();
    if (!ok) {
        report(result, CodecStatus::CannotWrite, QString::fromLatin1(GifErrorString(error)));
        return {};
    }
    if (result)
        *result = {};
    return bytes;
}

QByteArray encodeGif(const QImage& image, CodecResult* result)
{
    GifAnimationWriter writer;
    writer.begin();
    writer.addFrame(image, 10, std::nullopt, 0);
    return writer.end(result);
}

bool writeGif(const QImage& image, const QString& path, CodecResult* result)
{
    const QByteArray bytes = encodeGif(image, result);
    // When encoding fails, result already holds the reason and the file at path is not touched.
    return !bytes.isEmpty() && writeFileSafely(path, bytes, result);
}

} // namespace platform
