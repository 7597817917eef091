#pragma once

#include "engine/scene/Image.h"

namespace pimsy {

/// Shows one frame of a clip, and can play through them. It starts stopped, on frame 0.
class MovieClip : public Image {
public:
    /// The clip, which belongs to an atlas, must outlive its use.
    explicit MovieClip(const Clip& clip, int framesPerSecond = 12);

    bool loop = true;

    /// The last frame has run out. A clip that does not loop has stopped on it.
    Signal<> completed;

    [[nodiscard]] int frame() const { return _frame; }
    [[nodiscard]] int frameCount() const { return static_cast<int>(_clip.size()); }

    /// A frame that the clip lacks throws an error that names the clip.
    void setFrame(int frame);

    /// Plays from the first frame.
    void play();

    /// Holds the present frame.
    void stop() { _playing.reset(); }
    [[nodiscard]] bool playing() const { return _playing.active(); }

    /// Shows it playing from the first frame, or hides and stops it.
    void setRunning(bool running);

private:
    void advance();

    const Clip& _clip;
    int _framesPerSecond;
    int _frame = 0;
    int _progress = 0; ///< Of the present frame, in parts of `FRAME_RATE`.
    Handle _playing;
};

} // namespace pimsy
