#pragma once

#include <cmath>
#include <cstdint>

namespace pimsy {

inline constexpr int FRAME_RATE = 30;
inline constexpr double FRAME_SECONDS = 1.0 / FRAME_RATE;

/// The one clock of tweens, delayed calls and time-outs. It counts frames, so a run can be repeated exactly.
class Clock {
public:
    void advance() { ++_frames; }
    [[nodiscard]] std::int64_t frames() const { return _frames; }
    [[nodiscard]] double seconds() const { return static_cast<double>(_frames) / FRAME_RATE; }

    /// The fewest frames that last at least this long.
    [[nodiscard]] static std::int64_t framesIn(double seconds) {
        return static_cast<std::int64_t>(std::ceil(seconds * FRAME_RATE - 1e-6));
    }

private:
    std::int64_t _frames = 0;
};

} // namespace pimsy
