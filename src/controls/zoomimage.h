// TZoomImage: shows a rectangle of its own bitmap stretched over the whole
// control; the main window's Zoom tab view.
#pragma once

#include <QImage>

#include "controls/clickablecontrol.h"
#include "controls/zoomrect.h"
#include "platform/raster/drawstyles.h"

class TZoomImage : public ClickableControl {
    Q_OBJECT
public:
    explicit TZoomImage(QWidget* parent = nullptr);

    // The bitmap is painted only while this holds the Zoom tab view's tool code.
    static constexpr int ZoomToolCode = 31;
    int zoomcode = ZoomToolCode;

    int zoomValue() const;
    void setZoomValue(int z);
    int XCenter() const { return rect_.xCenter(); }
    void setXCenter(int v);
    int YCenter() const { return rect_.yCenter(); }
    void setYCenter(int v);
    int vistop() const { return rect_.top(); }
    void setVistop(int v);
    int visleft() const { return rect_.left(); }
    void setVisleft(int v);
    int visbottom() const { return rect_.bottom(); }
    void setVisbottom(int v);
    int visright() const { return rect_.right(); }
    void setVisright(int v);

    // Set: light lines win when the picture is shrunk; clear: dark lines win.
    bool Invert() const { return mode_ == platform::StretchMode::WhiteOnBlack; }
    void setInvert(bool v);

    const QImage& Bitmap() const { return bitmap_; }
    // Takes a copy; the view then shows the whole bitmap.
    void setBitmap(const QImage& bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void repaintIf(bool changed);

    QImage bitmap_;
    ZoomRect rect_;
    platform::StretchMode mode_ = platform::StretchMode::BlackOnWhite;
};
