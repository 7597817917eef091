#pragma once

#include "core/Geometry.h"

namespace pimsy {

/// A touch belongs to the object on which it began, wherever it goes. It is `Cancelled` instead of `Ended`
/// when that object has stopped taking touches, or when the engine calls it off.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One phase of one finger. Points are in stage pixels.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previous;
    Point start;
};

} // namespace pimsy
