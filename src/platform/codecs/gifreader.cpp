#include "platform/codecs/gifreader.h"

#include "platform/codecs/filebytes.h"
#include "platform/codecs/imagelimits.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gif_lib.h>

namespace platform {

namespace {

struct MemoryCursor {
    const QByteArray* data;
    qsizetype pos = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* cursor = static_cast<MemoryCursor*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(length, cursor->data->size() - cursor->pos);
    if (n <= 0)
        return 0;
    std::memcpy(buffer, cursor->data->constData() + cursor->pos, size_t(n));
    cursor->pos += n;
    return int(n);
}

struct GifCloser {
    GifFileType* gif;
    ~GifCloser()
    {
        int error = 0;
        if (gif)
            DGifCloseFile(gif, &error);
    }
};

class Decoder {
public:
    explicit Decoder(GifFileType* gif) : gif_(gif) {}

    bool run(GifPicture* out);
    QString error() const { return error_; }

private:
    bool fail(const QString& text)
    {
        error_ = text;
        return false;
    }
    bool failGif() { return fail(QString::fromLatin1(GifErrorString(gif_->Error))); }
    bool readExtension();
    bool readImage();

    GifFileType* gif_;
    QString error_;
    GifPicture picture_;
    QImage canvas_;
    GraphicsControlBlock gcb_{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    std::int64_t storedBytes_ = 0;
};

bool Decoder::run(GifPicture* out)
{
    const std::int64_t w = gif_->SWidth, h = gif_->SHeight;
    if (!imageSizeAllowed(w, h))
        return fail(QStringLiteral("The GIF's screen size is not valid."));
    canvas_ = allocateImage(w, h, QImage::Format_ARGB32);
    if (canvas_.isNull())
        return fail(QStringLiteral("The GIF is too large."));
    canvas_.fill(Qt::transparent);
    picture_.size = canvas_.size();

    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif_, &type) == GIF_ERROR) {
            // Many writers leave off the trailer; what came before it stands.
            if (gif_->Error == D_GIF_ERR_READ_FAILED && !picture_.frames.isEmpty())
                break;
            return failGif();
        }
        if (type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            if (!readExtension())
                return false;
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (!readImage())
                return false;
        } else {
            return fail(QStringLiteral("The GIF holds an unknown record."));
        }
    }
    if (picture_.frames.isEmpty())
        return fail(QStringLiteral("The GIF holds no picture."));
    *out = std::move(picture_);
    return true;
}

bool Decoder::readExtension()
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif_, &code, &block) == GIF_ERROR)
        return failGif();
    bool netscape = false;
    if (block && code == GRAPHICS_EXT_FUNC_CODE) {
        if (DGifExtensionToGCB(block[0], block + 1, &gcb_) == GIF_ERROR)
            return fail(QStringLiteral("The GIF's frame extension is damaged."));
    } else if (block && code == APPLICATION_EXT_FUNC_CODE) {
        netscape = block[0] == 11 && (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0
                                      || std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
    }
    while (block) {
        if (DGifGetExtensionNext(gif_, &block) == GIF_ERROR)
            return failGif();
        if (netscape && block && block[0] >= 3 && block[1] == 1) {
            picture_.loopCount = block[2] | (block[3] << 8);
            netscape = false;
        }
    }
    return true;
}

bool Decoder::readImage()
{
    if (DGifGetImageDesc(gif_) == GIF_ERROR)
        return failGif();
    const GifImageDesc& desc = gif_->Image;
    if (!imageSizeAllowed(desc.Width, desc.Height))
        return fail(QStringLiteral("The GIF's frame size is not valid."));
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif_->SColorMap;
    if (!map || map->ColorCount <= 0)
        return fail(QStringLiteral("The GIF has no colour table."));
    const std::int64_t frameBytes = std::int64_t(canvas_.width()) * canvas_.height() * 4;
    if (storedBytes_ + frameBytes > kMaxDecodedBytes)
        return fail(QStringLiteral("The GIF's frames are too large."));

    // Colours past the end of the table come out black.
    QRgb colours[256];
    std::fill(std::begin(colours), std::end(colours), qRgb(0, 0, 0));
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i)
        colours[i] = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    const int transparent = gcb_.TransparentColor;

    const QImage before = gcb_.DisposalMode == DISPOSE_PREVIOUS ? canvas_.copy() : QImage();
    const int left = desc.Left, top = desc.Top;
    const int x0 = std::min(left, canvas_.width()), x1 = std::min(left + desc.Width, canvas_.width());

    std::vector<GifPixelType> line(size_t(desc.Width));
    auto drawRow = [&](int row) {
        const int y = top + row;
        if (y >= canvas_.height())
            return;
        auto* out = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const int index = line[size_t(x - left)];
            if (index != transparent)
                out[x] = colours[index];
        }
    };
    if (desc.Interlace) {
        static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = start[pass]; row < desc.Height; row += step[pass]) {
                if (DGifGetLine(gif_, line.data(), desc.Width) == GIF_ERROR)
                    return failGif();
                drawRow(row);
            }
    } else {
        for (int row = 0; row < desc.Height; ++row) {
            if (DGifGetLine(gif_, line.data(), desc.Width) == GIF_ERROR)
                return failGif();
            drawRow(row);
        }
    }

    picture_.frames.append({canvas_, gcb_.DelayTime * 10});
    storedBytes_ += frameBytes;

    // Prepare the canvas for the next frame as this frame's disposal asks.
    if (gcb_.DisposalMode == DISPOSE_BACKGROUND) {
        const int y1 = std::min(top + desc.Height, canvas_.height());
        for (int y = std::min(top, canvas_.height()); y < y1; ++y) {
            auto* out = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
            std::fill(out + x0, out + x1, qRgba(0, 0, 0, 0));
        }
    } else if (gcb_.DisposalMode == DISPOSE_PREVIOUS) {
        canvas_ = before;
    }
    gcb_ = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    return true;
}

} // namespace

GifPicture decodeGif(const QByteArray& data, CodecResult* result)
{
    MemoryCursor cursor{&data};
    int error = 0;
    GifCloser closer{DGifOpen(&cursor, readFromMemory, &error)};
    if (!closer.gif) {
        report(result, CodecStatus::Damaged, QString::fromLatin1(GifErrorString(error)));
        return {};
    }
    Decoder decoder(closer.gif);
    GifPicture picture;
    if (!decoder.run(&picture)) {
        report(result, CodecStatus::Damaged, decoder.error());
        return {};
    }
    if (result)
        *result = {};
    return picture;
}

GifPicture readGif(const QString& path, CodecResult* result)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, result))
        return {};
    return decodeGif(bytes, result);
}

} // namespace platform
