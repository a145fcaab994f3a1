// The image fader: the page laid over a target picture with a weight that is
// largest at one corner and shrinks with the distance from it.
#pragma once

#include <QImage>
#include <functional>

struct FadeSettings {
    int strength = 120; // the page's weight at the strong corner, over n
    int area = 120;     // larger spreads the page's weight further
    bool alternate = false; // strong corner top-left (else bottom-right)
    bool whiteTransparent = true; // white page pixels leave the target alone
};

// The page's weight at (x, y) of a w x h page: strength over the returned n.
int fadeDivisor(int x, int y, int w, int h, const FadeSettings& settings);

// Fades target towards the page where they overlap; channels are kept within
// 0..255 when the strength exceeds n.
void fadeInto(QImage& target, const QImage& page, const FadeSettings& settings,
              const std::function<void(int row)>& atRow = {});
