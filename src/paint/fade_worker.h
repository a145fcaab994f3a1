// The fade worker window; it is never shown. It lays the floating clip onto
// the page faded, at the main window's paste intensity.
#pragma once

#include <QImage>
#include <QWidget>

class PageArea;

class FadeWorker : public QWidget {
    Q_OBJECT
public:
    explicit FadeWorker(PageArea& page, QWidget* parent = nullptr);

    // The page back to its snapshot, then every page pixel under a non-white
    // clip pixel moved intensity/241 of the way towards it, where the clip
    // lies on the page.
    void pasteFaded();
    // Every page pixel under a non-white pixel of Clip, laid at (X, Y), moved
    // Intensity/241 of the way towards it.
    void fadeClipAt(int X, int Y, int Intensity, const QImage& Clip);

private:
    PageArea& pageArea_;
};
