// The order an animated GIF's frames show in. After its last frame the
// animation starts over as many more times as the file's loop count says (0:
// for ever; no looping extension: it plays once) and then rests on its last
// frame.
#pragma once

namespace platform {

class GifPlayback {
public:
    GifPlayback() = default;
    GifPlayback(int frameCount, int loopCount) : frames_(frameCount), loops_(loopCount) {}

    int frame() const { return frame_; }

    // Moves on to the next frame; false, staying where it is, once the
    // animation has finished.
    bool advance()
    {
        if (frames_ < 2)
            return false;
        if (frame_ + 1 < frames_) {
            ++frame_;
            return true;
        }
        if (loops_ != 0 && repeats_ >= loops_)
            return false;
        ++repeats_;
        frame_ = 0;
        return true;
    }

private:
    int frames_ = 0;
    int loops_ = -1;
    int frame_ = 0;
    int repeats_ = 0;
};

} // namespace platform
