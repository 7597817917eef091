/*
 * Collects tracks in a builder, then plays them on the engine's clock. The builder calls only
 * record values, and start() moves the whole description into a shared Run whose step() is called
 * on every clock tick. Each step derives progress from the frames passed since the start, writes
 * the eased values, and on the last one calls the callback and drops the subscription.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"

#include <cmath>

namespace pimsy {

/// A started tween. The clock's listener owns it, and it owns that subscription, until either side ends.
struct Tween::Run : Activity {
    explicit Run(Tween described) : tween(std::move(described)) {}

    void step() {
        const std::int64_t elapsed = engine().clock.frames() - startFrame;
        // The last step uses exactly 1, for which eased() returns 1, so each value lands on its
        // target.
        const bool last = elapsed >= Clock::framesIn(tween._seconds);
        const double t = last ? 1 : static_cast<double>(elapsed) * FRAME_SECONDS / tween._seconds;
        // A setter may end this tween, so the flag is checked again before each track.
        for (const Track& track : tween._tracks)
            if (!ended)
                track.set(std::lerp(track.from, track.target, eased(tween._ease, t)));
        // The flag is set before the callback runs, so the callback already finds the handle
        // inactive and may start a new tween.
        if (last && !ended) {
            ended = true;
            if (tween._done)
                tween._done();
        }
        if (ended)
            ticking.reset();
    }

    Tween tween;
    std::int64_t startFrame = engine().clock.frames();
    Handle ticking;
};

// The starting value is read here, when the tween is described, and not when it starts.
Tween& Tween::to(double& value, double target) {
    return between(value, target, [&value](double now) { value = now; });
}

Tween& Tween::between(double from, double target, std::function<void(double)> set) {
    _tracks.push_back({from, target, std::move(set)});
    return *this;
}

Tween& Tween::scale(DisplayObject& object, double target) {
    return to(object.scaleX, target).to(object.scaleY, target);
}

Tween& Tween::tint(DisplayObject& object, Rgba color) {
    return between(0, 1,
                   [&object, color](double amount) { object.filter = ColorMatrix::tint(color, amount); });
}

Tween& Tween::then(std::function<void()> done) {
    _done = std::move(done);
    return *this;
}

// Moves the description out, so a Tween can be started only once.
Handle Tween::start() {
    const auto run = std::make_shared<Run>(std::move(*this));
    run->ticking = engine().clockTicked.connect([run] { run->step(); });
    return Handle(run);
}

Handle delayedCall(double seconds, std::function<void()> action) {
    return Tween(seconds).then(std::move(action)).start();
}

} // namespace pimsy
