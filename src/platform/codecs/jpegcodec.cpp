#include "platform/codecs/jpegcodec.h"

#include "platform/codecs/filebytes.h"
#include "platform/codecs/imagelimits.h"

#include <algorithm>
#include <iterator>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace platform {

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 rows are handed to libjpeg as BGRX");

// A hostile progressive file can hold thousands of tiny scans that each cost
// a pass over the whole picture; real encoders write a dozen or so.
constexpr int kMaxScans = 1000;

// An 8 x 8 block costs at least a bit or two of Huffman code per component,
// so even a flat grey picture comes to no more than some 500 pixels a byte;
// the bound leaves room for the rare arithmetic-coded file.
constexpr int kJpegPixelsPerByte = 2048;
constexpr char kClaimTooLarge[] = "The JPEG claims a picture far too large for the data its file holds.";

// libjpeg's default error handler calls exit(); ours jumps back to the caller
// with the message, and treats a premature end of data as damage rather than
// painting the missing part grey.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void emitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        errorExit(cinfo);
}

void outputMessage(j_common_ptr) {}

void installErrorManager(ErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;
    err.pub.output_message = outputMessage;
    err.message[0] = 0;
}

void limitScans(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->input_scan_number > kMaxScans) {
            cinfo->err->msg_code = JERR_BAD_PROGRESSION;
            errorExit(cinfo);
        }
    }
}

// Everything the decode allocates outside libjpeg lives here, declared before
// setjmp so a longjmp leaves it in a defined state.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    jpeg_progress_mgr progress;
    QImage image;
    std::vector<JSAMPLE> row;
    bool tooLarge = false;
    bool overLimit = false;
};

void expandRow(const j_decompress_ptr cinfo, const JSAMPLE* in, QRgb* out, const QRgb* palette,
               bool grayscale)
{
    const int width = int(cinfo->output_width);
    if (cinfo->quantize_colors) {
        for (int x = 0; x < width; ++x)
            out[x] = palette[in[x]];
    } else if (cinfo->out_color_space == JCS_GRAYSCALE) {
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(in[x], in[x], in[x]);
    } else { // CMYK as Adobe writes it: the channels are stored inverted
        for (int x = 0; x < width; ++x, in += 4) {
            const int k = in[3];
            const int r = in[0] * k / 255, g = in[1] * k / 255, b = in[2] * k / 255;
            if (grayscale) {
                const int y = (r * 77 + g * 150 + b * 29) >> 8;
                out[x] = qRgb(y, y, y);
            } else {
                out[x] = qRgb(r, g, b);
            }
        }
    }
}

bool decodeInto(DecodeState& s, const QByteArray& data, const JpegDecodeOptions& options, int maxSide)
{
    j_decompress_ptr cinfo = &s.cinfo;
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(cinfo, TRUE);

    // Progressive files keep every coefficient of the full-size picture, so
    // the source size is capped too, not only the scaled output.
    if (!imageSizeAllowed(cinfo->image_width, cinfo->image_height)) {
        std::snprintf(s.err.message, sizeof s.err.message, "The picture is too large.");
        return false;
    }
    if (!claimFitsData(cinfo->image_width, cinfo->image_height, data.size(), kJpegPixelsPerByte)) {
        std::snprintf(s.err.message, sizeof s.err.message, "%s", kClaimTooLarge);
        s.tooLarge = true;
        return false;
    }
    cinfo->mem->max_memory_to_use = long(std::min<std::int64_t>(kMaxDecodedBytes * 2, LONG_MAX));
    s.progress.progress_monitor = limitScans;
    cinfo->progress = &s.progress;

    const int scale = options.scale;
    cinfo->scale_num = 1;
    cinfo->scale_denom = (scale == 2 || scale == 4 || scale == 8) ? scale : 1;
    cinfo->dct_method = options.fastDct ? JDCT_IFAST : JDCT_ISLOW;
    cinfo->do_fancy_upsampling = options.fastDct ? FALSE : TRUE;
    jpeg_calc_output_dimensions(cinfo);
    if (!withinSide(cinfo->output_width, cinfo->output_height, maxSide)) {
        std::snprintf(s.err.message, sizeof s.err.message, "%s", qPrintable(overSideMessage(maxSide)));
        s.overLimit = true;
        return false;
    }

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    // 256 greys are exact, so a grey picture needs no palette reduction; the
    // colour quantiser would tint it.
    const bool grey = options.grayscale || cinfo->jpeg_color_space == JCS_GRAYSCALE;
    // libjpeg converts CMYK to nothing else; we convert it ourselves, without
    // the palette reduction.
    if (cmyk)
        cinfo->out_color_space = JCS_CMYK;
    else if (options.grayscale || (grey && options.colors256))
        cinfo->out_color_space = JCS_GRAYSCALE;
    else if (!options.colors256)
        cinfo->out_color_space = JCS_EXT_BGRX; // straight into the picture's rows
    else
        cinfo->out_color_space = JCS_RGB;
    if (options.colors256 && !cmyk && !grey) {
        cinfo->quantize_colors = TRUE;
        cinfo->desired_number_of_colors = 256;
        cinfo->two_pass_quantize = options.fastDct ? FALSE : TRUE;
        cinfo->dither_mode = options.fastDct ? JDITHER_ORDERED : JDITHER_FS;
    }

    jpeg_start_decompress(cinfo);
    s.image = allocateImage(cinfo->output_width, cinfo->output_height);
    if (s.image.isNull()) {
        std::snprintf(s.err.message, sizeof s.err.message, "The picture is too large.");
        return false;
    }

    QRgb palette[256];
    std::fill(std::begin(palette), std::end(palette), qRgb(0, 0, 0));
    if (cinfo->quantize_colors) {
        const int n = std::min(cinfo->actual_number_of_colors, 256);
        for (int i = 0; i < n; ++i) {
            if (cinfo->out_color_components == 1) {
                const int g = cinfo->colormap[0][i];
                palette[i] = qRgb(g, g, g);
            } else {
                palette[i] = qRgb(cinfo->colormap[0][i], cinfo->colormap[1][i], cinfo->colormap[2][i]);
            }
        }
    }

    const bool direct = cinfo->out_color_space == JCS_EXT_BGRX && !cinfo->quantize_colors;
    if (!direct)
        s.row.resize(size_t(cinfo->output_width) * size_t(cinfo->output_components));
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = int(cinfo->output_scanline);
        auto* line = reinterpret_cast<QRgb*>(s.image.scanLine(y));
        JSAMPROW target = direct ? reinterpret_cast<JSAMPROW>(line) : s.row.data();
        if (jpeg_read_scanlines(cinfo, &target, 1) != 1)
            return false;
        if (!direct)
            expandRow(cinfo, s.row.data(), line, palette, options.grayscale);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// The progressive order written: all DC first (a coarse picture at once),
// then the luminance's lowest frequencies and the colour, then the rest of
// the detail. Every coefficient is sent whole, without the refinement scans
// of the usual script; the file decodes to the same picture, and writing it
// costs about a third less.
const jpeg_scan_info kProgression[] = {
    {3, {0, 1, 2, 0}, 0, 0, 0, 0},
    {1, {0, 0, 0, 0}, 1, 5, 0, 0},
    {1, {1, 0, 0, 0}, 1, 63, 0, 0},
    {1, {2, 0, 0, 0}, 1, 63, 0, 0},
    {1, {0, 0, 0, 0}, 6, 63, 0, 0},
};

// Compressed data goes straight into the bytes returned, sized up front for
// a typical photograph and doubled when that is not enough, so the file is
// neither grown in small steps nor copied once written.
struct ByteArrayDestination {
    jpeg_destination_mgr pub;
    QByteArray* bytes;
};

void startDestination(j_compress_ptr) {}

boolean growDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<ByteArrayDestination*>(cinfo->dest);
    const qsizetype used = dest->bytes->size();
    dest->bytes->resize(used * 2);
    dest->pub.next_output_byte = reinterpret_cast<JOCTET*>(dest->bytes->data()) + used;
    dest->pub.free_in_buffer = size_t(dest->bytes->size() - used);
    return TRUE;
}

void endDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<ByteArrayDestination*>(cinfo->dest);
    dest->bytes->truncate(dest->bytes->size() - qsizetype(dest->pub.free_in_buffer));
    dest->bytes->squeeze();
}

// The compress side keeps its output outside the setjmp frame.
struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    ByteArrayDestination dest;
    QByteArray bytes;
    QImage source;
    std::vector<JSAMPROW> rows;
};

bool encodeInto(EncodeState& s, int quality, bool progressive)
{
    j_compress_ptr cinfo = &s.cinfo;
    const int width = s.source.width();
    const int height = s.source.height();
    s.bytes.resize(std::max<qsizetype>(qsizetype(width) * height / 2, 16384));
    s.dest.bytes = &s.bytes;
    s.dest.pub.next_output_byte = reinterpret_cast<JOCTET*>(s.bytes.data());
    s.dest.pub.free_in_buffer = size_t(s.bytes.size());
    s.dest.pub.init_destination = startDestination;
    s.dest.pub.empty_output_buffer = growDestination;
    s.dest.pub.term_destination = endDestination;
    cinfo->dest = &s.dest.pub;
    cinfo->image_width = JDIMENSION(width);
    cinfo->image_height = JDIMENSION(height);
    cinfo->input_components = 4;
    cinfo->in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, std::clamp(quality, 10, 100), TRUE);
    cinfo->dct_method = JDCT_ISLOW;
    if (progressive) {
        cinfo->scan_info = kProgression;
        cinfo->num_scans = int(std::size(kProgression));
    }
    jpeg_start_compress(cinfo, TRUE);
    // All rows at once: libjpeg takes what it needs of them per call.
    s.rows.resize(size_t(height));
    for (int y = 0; y < height; ++y)
        s.rows[size_t(y)] = const_cast<JSAMPROW>(s.source.constScanLine(y));
    while (cinfo->next_scanline < cinfo->image_height)
        jpeg_write_scanlines(cinfo, s.rows.data() + cinfo->next_scanline,
                             cinfo->image_height - cinfo->next_scanline);
    jpeg_finish_compress(cinfo);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& data, const JpegDecodeOptions& options, CodecResult* result, int maxSide)
{
    DecodeState s;
    installErrorManager(s.err);
    s.cinfo.err = &s.err.pub;
    jpeg_create_decompress(&s.cinfo);
    volatile bool ok = false;
    if (setjmp(s.err.jump) == 0)
        ok = decodeInto(s, data, options, maxSide);
    jpeg_destroy_decompress(&s.cinfo);
    if (!ok) {
        report(result, s.overLimit ? CodecStatus::OverLimit : s.tooLarge ? CodecStatus::TooLarge : CodecStatus::Damaged,
               s.err.message[0] ? QString::fromLatin1(s.err.message)
                                : QStringLiteral("The JPEG data is damaged."));
        return {};
    }
    if (result)
        *result = {};
    return s.image;
}

QImage readJpeg(const QString& path, const JpegDecodeOptions& options, CodecResult* result, int maxSide)
{
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, result))
        return {};
    return decodeJpeg(bytes, options, result, maxSide);
}

bool isProgressiveJpeg(const QByteArray& data)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    installErrorManager(err);
    cinfo.err = &err.pub;
    jpeg_create_decompress(&cinfo);
    volatile bool progressive = false;
    if (setjmp(err.jump) == 0) {
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
        jpeg_read_header(&cinfo, TRUE);
        progressive = cinfo.progressive_mode;
    }
    jpeg_destroy_decompress(&cinfo);
    return progressive;
}

QSize jpegSize(const QByteArray& data)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    installErrorManager(err);
    cinfo.err = &err.pub;
    jpeg_create_decompress(&cinfo);
    volatile int width = 0;
    volatile int height = 0;
    if (setjmp(err.jump) == 0) {
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
        jpeg_read_header(&cinfo, TRUE);
        width = int(cinfo.image_width);
        height = int(cinfo.image_height);
    }
    jpeg_destroy_decompress(&cinfo);
    return QSize(width, height);
}

QSize jpegScaledSize(QSize stored, int scale)
{
    return {(stored.width() + scale - 1) / scale, (stored.height() + scale - 1) / scale};
}

bool jpegClaimFitsData(const QByteArray& data, CodecResult* result)
{
    const QSize size = jpegSize(data);
    if (claimFitsData(size.width(), size.height(), data.size(), kJpegPixelsPerByte))
        return true;
    report(result, CodecStatus::TooLarge, QString::fromLatin1(kClaimTooLarge));
    return false;
}

QByteArray encodeJpeg(const QImage& image, int quality, bool progressive, CodecResult* result)
{
    if (image.isNull()) {
        report(result, CodecStatus::CannotWrite, QStringLiteral("There is no picture to save."));
        return {};
    }
    EncodeState s;
    s.source = image.format() == QImage::Format_RGB32 ? image
                                                       : image.convertToFormat(QImage::Format_RGB32);
    installErrorManager(s.err);
    s.cinfo.err = &s.err.pub;
    jpeg_create_compress(&s.cinfo);
    volatile bool ok = false;
    if (setjmp(s.err.jump) == 0)
        ok = encodeInto(s, quality, progressive);
    jpeg_destroy_compress(&s.cinfo);
    if (!ok) {
        report(result, CodecStatus::CannotWrite, QString::fromLatin1(s.err.message));
        return {};
    }
    QByteArray bytes = std::move(s.bytes);
    if (result)
        *result = {};
    return bytes;
}

bool writeJpeg(const QImage& image, const QString& path, int quality, bool progressive,
               CodecResult* result)
{
    const QByteArray bytes = encodeJpeg(image, quality, progressive, result);
    return !bytes.isEmpty() && writeFileSafely(path, bytes, result);
}

} // namespace platform
