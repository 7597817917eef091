#pragma once

#include "core/Clock.h"

#include <chrono>

namespace pimsy {

/// Deals out real time in frames.
class Pacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// A late loop catches up by at most this many frames; time beyond them is dropped.
    static constexpr int MOST_FRAMES = 4;

    explicit Pacer(Moment start) : _next(start) {}

    /// When the next frame is due.
    [[nodiscard]] Moment next() const { return _next; }

    /// How many frames to run now.
    [[nodiscard]] int take(Moment now) {
        const auto due = now < _next ? 0 : (now - _next) / FRAME + 1;
        _next += due * FRAME;
        return due < MOST_FRAMES ? static_cast<int>(due) : MOST_FRAMES;
    }

private:
    static constexpr std::chrono::nanoseconds FRAME{std::nano::den / FRAME_RATE};

    Moment _next;
};

} // namespace pimsy
