#pragma once

#include "core/Bitmap.h"
#include "core/Handle.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace pimsy {

class DisplayObject;

/// Moves values from where they are now to where they should be, on the engine's clock:
///     _opening = Tween(0.3, Ease::BackOut).scale(panel, 1).then([this] { arm(); }).start();
/// Keep the handle no longer than the values. Giving a handle a new tween ends its old one.
class Tween {
public:
    explicit Tween(double seconds, Ease ease = Ease::QuadOut) : _seconds(seconds), _ease(ease) {}

    Tween& to(double& value, double target);
    Tween& between(double from, double target, std::function<void(double)> set);
    Tween& scale(DisplayObject& object, double target);

    /// Blends the object's own colours into this one.
    Tween& tint(DisplayObject& object, Rgba color);

    /// Runs after the last step, when the handle is no longer active.
    Tween& then(std::function<void()> done);

    Handle start();

private:
    struct Track {
        double from;
        double target;
        std::function<void(double)> set;
    };
    struct Run;

    double _seconds;
    Ease _ease;
    std::vector<Track> _tracks;
    std::function<void()> _done;
};

/// Calls `action` once, in the first frame by which that much time has passed, unless the handle is ended
/// first.
Handle delayedCall(double seconds, std::function<void()> action);

} // namespace pimsy
