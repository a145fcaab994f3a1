// The mean PSNR of an animated GIF's frames against the pictures they were
// made from, for any encoder's GIF: each frame is composed on the logical
// screen as a viewer shows it (sub-rectangles, transparency, disposal), then
// compared with its source over the three channels.
//   gifanim_psnr OUT.gif FRAME000.bmp FRAME001.bmp ...
#include "platform/codecs/bmpcodec.h"

#include <QFile>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <vector>

#include <gif_lib.h>

namespace {

// Both pictures must have the same size and 32-bit pixels: b is read with a's width and height, so
// main compares the sizes first.
double psnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = qRed(p[x]) - qRed(q[x]), dg = qGreen(p[x]) - qGreen(q[x]), db = qBlue(p[x]) - qBlue(q[x]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // The squared error is averaged over every channel of every pixel. If each channel is off by
    // 5, mse is 25 and the result is 10 * log10(65025 / 25), about 34.15 dB.
    const double mse = sum / (3.0 * a.width() * a.height());
    // Identical pictures would divide by zero, so they count as 99 dB, which keeps the mean
    // finite.
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: gifanim_psnr OUT.gif FRAME...\n");
        return 2;
    }
    int error = 0;
    GifFileType* gif = DGifOpenFileName(argv[1], &error);
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int sources = argc - 2;
    // A differing count is only reported; the loop below then stops at the shorter of the two.
    if (gif->ImageCount != sources)
        std::fprintf(stderr, "%s: %d images for %d frames\n", argv[1], gif->ImageCount, sources);

    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QImage saved;
    double total = 0;
    int compared = 0;
    for (int i = 0; i < gif->ImageCount && i < sources; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& d = image.ImageDesc;
        // These values stand when the frame has no graphics control block. NO_TRANSPARENT_COLOR is
        // -1, which no pixel index equals, so every pixel is then opaque.
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif, i, &gcb);
        // The copy must be taken before this frame is drawn, since it is what the next frame
        // starts from.
        if (gcb.DisposalMode == DISPOSE_PREVIOUS)
            saved = canvas.copy();
        // A frame's own colour map takes precedence over the global one. With neither, nothing is
        // drawn and the canvas stays as it was.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height && map; ++y) {
            if (d.Top + y < 0 || d.Top + y >= canvas.height())
                continue;
            auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(d.Top + y));
            for (int x = 0; x < d.Width; ++x) {
                // Rows are packed at the frame's width, not the canvas's: in a frame 10 wide at
                // Left 5, x 3 of row 2 is index 23 and lands in column 8.
                const int index = image.RasterBits[y * d.Width + x];
                // A skipped pixel keeps what earlier frames left there.
                if (index == gcb.TransparentColor || index >= map->ColorCount || d.Left + x < 0
                    || d.Left + x >= canvas.width())
                    continue;
                const GifColorType c = map->Colors[index];
                row[d.Left + x] = qRgb(c.Red, c.Green, c.Blue);
            }
        }
        const QImage source = platform::readBmp(QString::fromLocal8Bit(argv[2 + i]));
        if (source.size() != canvas.size()) {
            std::fprintf(stderr, "frame %d: size differs\n", i);
            return 1;
        }
        total += psnr(canvas, source);
        ++compared;
        // Disposal comes after the comparison because it only prepares the canvas for the next
        // frame. The cleared area gets the same black the canvas began with.
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = std::max(0, d.Top); y < std::min(canvas.height(), d.Top + d.Height); ++y) {
                auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
                for (int x = std::max(0, d.Left); x < std::min(canvas.width(), d.Left + d.Width); ++x)
                    row[x] = qRgb(0, 0, 0);
            }
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS && !saved.isNull()) {
            canvas = saved;
        }
    }
    DGifCloseFile(gif, &error);
    std::printf("frames %d mean_psnr %.2f\n", compared, compared ? total / compared : 0.0);
    return 0;
}
