/*
 * Steps through a clip's frames on the engine's animation signal, to which it is connected only
 * while it plays.
 */
#include "engine/scene/MovieClip.h"

#include "engine/Engine.h"

#include <fmt/core.h>

#include <stdexcept>

namespace pimsy {

MovieClip::MovieClip(const Clip& clip, int framesPerSecond)
    : Image(clip.at(0)), _clip(clip), _framesPerSecond(framesPerSecond) {}

void MovieClip::setFrame(int frame) {
    if (frame < 0 || frame >= frameCount())
        throw std::out_of_range(
            fmt::format("the clip of \"{}\" has no frame {}", _clip.front()->name, frame));
    _frame = frame;
    setPicture(_clip[frame]);
}

void MovieClip::play() {
    setFrame(0);
    _progress = 0;
    // A clip that is already playing restarts on its present connection, so it never advances
    // twice a tick.
    if (!playing())
        _playing = engine().animate.connect([this] { advance(); });
}

void MovieClip::setRunning(bool running) {
    visible = running;
    if (running)
        play();
    else
        stop();
}

void MovieClip::advance() {
    // The remainder carries over, so uneven rates keep time. If `FRAME_RATE` were 60, a clip at 12
    // would change every fifth tick.
    _progress += _framesPerSecond;
    const int next = _frame + _progress / FRAME_RATE;
    _progress %= FRAME_RATE;
    setFrame(loop ? next % frameCount() : std::min(next, frameCount() - 1));
    if (next < frameCount())
        return;
    if (!loop)
        stop();
    completed.emit();
}

} // namespace pimsy
