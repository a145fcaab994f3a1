// The kinds that compute every pixel from a colour rule: the magic morph, the
// fades, the lightening and the zooming lightened blend.
#include <algorithm>

#include "animation/transitionkind.h"
#include "animation/transitionrules.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/rowbands.h"
#include "platform/raster/stretchcopy.h"
#include "platform/rounding.h"

namespace transition {

namespace {

using platform::roundHalfEven;

inline QRgb byChannel(QRgb c, const ChannelTable& t)
{
    return qRgb(t[qRed(c)], t[qGreen(c)], t[qBlue(c)]);
}

inline QRgb blended(QRgb a, QRgb b, const BlendTable& t)
{
    return qRgb(t(qRed(a), qRed(b)), t(qGreen(a), qGreen(b)), t(qBlue(a), qBlue(b)));
}

const QRgb* sourceRow(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }
QRgb* workRow(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

class MagicMorf : public Kind {
public:
    using Kind::Kind;
    void frame(int k) override
    {
        const BlendTable table(k, n_);
        const int rows = std::min(h_, into_.height()), cols = std::min(w_, into_.width());
        // Every pixel is written anew: a work picture still held by the last
        // frame's writer is left to it rather than copied only to be overwritten.
        if (!work_.isDetached() && rows == h_ && cols == w_)
            work_ = platform::newBitmap(w_, h_);
        uchar* const bits = work_.bits(); // detaches here, not on the band threads
        const qsizetype stride = work_.bytesPerLine();
        platform::forRowBands(
            rows,
            [&](int first, int end) {
                for (int y = first; y < end; ++y) {
                    const QRgb* a = sourceRow(from_, y);
                    const QRgb* b = sourceRow(into_, y);
                    auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
                    for (int x = 0; x < cols; ++x)
                        out[x] = blended(a[x], b[x], table);
                }
            },
            [&](int y) { rowStarts(y, h_); },
            // A frame waits on every thread it starts, a hundred times a
            // run: a thread on a core busy with other work would hold up
            // each one.
            platform::workerThreadsNow());
    }
};

// Fades and the lightening read only the From picture.
class ChannelKind : public Kind {
public:
    ChannelKind(const Pictures& p, std::function<ChannelTable(int k)> tableFor)
        : Kind(p), tableFor_(std::move(tableFor))
    {
    }
    void frame(int k) override
    {
        const ChannelTable table = tableFor_(k);
        for (int y = 0; y < h_; ++y) {
            rowStarts(y, h_);
            const QRgb* in = sourceRow(from_, y);
            QRgb* out = workRow(work_, y);
            for (int x = 0; x < w_; ++x)
                out[x] = byChannel(in[x], table);
        }
    }

private:
    std::function<ChannelTable(int k)> tableFor_;
};

// The From picture zooms in on its centre while it lightens and blends into
// the Into picture.
class ZoomSoftOut : public Kind {
public:
    explicit ZoomSoftOut(const Pictures& p)
        : Kind(p), zoom_(platform::copiedBitmap(from_)), sw_(double(w_) / n_), sh_(double(h_) / n_), cw_(w_), ch_(h_)
    {
        work_ = platform::copiedBitmap(into_);
    }
    void frame(int k) override
    {
        cw_ = std::max(cw_, kSmallestWindow);
        ch_ = std::max(ch_, kSmallestWindow);
        const int ww = roundHalfEven(cw_), wh = roundHalfEven(ch_);
        if ((w_ - ww) / 2 > 0)
            left_ = (w_ - ww) / 2;
        if ((h_ - wh) / 2 > 0)
            top_ = (h_ - wh) / 2;
        platform::stretchCopy(zoom_, QRect(0, 0, w_, h_), from_, QRect(left_, top_, ww, wh), platform::RasterOp::Copy,
                              platform::StretchMode::BlackOnWhite);
        const ChannelTable soft = softTable(n_, k);
        const BlendTable blend(k, n_);
        const int rows = std::min(h_, into_.height()), cols = std::min(w_, into_.width());
        for (int y = 0; y < rows; ++y) {
            rowStarts(y, h_);
            const QRgb* z = sourceRow(zoom_, y);
            const QRgb* b = sourceRow(into_, y);
            QRgb* out = workRow(work_, y);
            for (int x = 0; x < cols; ++x)
                out[x] = blended(byChannel(z[x], soft), b[x], blend);
        }
        cw_ -= sw_;
        ch_ -= sh_;
    }

private:
    QImage zoom_;
    double sw_, sh_, cw_, ch_;
    int left_ = 0, top_ = 0;
};

} // namespace

std::unique_ptr<Kind> magicMorph(const Pictures& p) { return std::make_unique<MagicMorf>(p); }

std::unique_ptr<Kind> fadeOutOrIn(const Pictures& p, bool out)
{
    const int n = p.n;
    return std::make_unique<ChannelKind>(p, [n, out](int k) { return fadeTable(n, out, k); });
}

std::unique_ptr<Kind> softenOut(const Pictures& p)
{
    const int n = p.n;
    return std::make_unique<ChannelKind>(p, [n](int k) { return softTable(n, k); });
}

std::unique_ptr<Kind> magicPhaseEnlarging(const Pictures& p) { return std::make_unique<ZoomSoftOut>(p); }

} // namespace transition
