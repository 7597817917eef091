#pragma once

namespace pimsy {

enum class Ease { Linear, QuadOut, BackIn, BackOut, BackInOut, BounceOut, ElasticOut };

/// How far along a tween is at `t` of its time. It is 0 at 0 and 1 at 1, and may overshoot between.
[[nodiscard]] double eased(Ease ease, double t);

} // namespace pimsy
