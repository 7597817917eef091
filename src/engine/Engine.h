#pragma once

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TouchRouter.h"
#include "engine/skeleton/SkeletonClock.h"
#include "platform/Platform.h"

namespace pimsy {

/// The logical stage, which is stretched over the whole view port.
inline constexpr Rect STAGE{0, 0, 800, 480};

/// What the keyboard or the input method did.
struct TextEdit {
    enum class Kind { Type, Compose, Erase };
    Kind kind = Kind::Type;
    std::string text; ///< The typed text, or the whole of what is under composition.
};

/// Runs two display trees frame by frame and takes the platform's input. It also holds what a run is given
/// from outside, the platform and the sources of chance, and is reached through `engine()` for as long as it
/// lives.
class Engine {
public:
    /// Only one may exist at a time.
    Engine(Platform& platform, Random& random, Random& sideRandom);
    Engine(const Engine&) = delete;
    ~Engine();

    /// One thirtieth of a second: tweens and delayed calls, then, unless stopped, clips and `enterFrame`.
    void frame();

    /// Shows the stage and, above it, the overlay. Changes nothing.
    void paint(Canvas& canvas) const;

    /// A stopped engine sends no frames or touches to the stage, and the platform need not draw it.
    void stop();
    void start() { _running = true; }
    [[nodiscard]] bool running() const { return _running; }

    /// One phase of one finger, in stage pixels.
    void touch(int id, TouchPhase phase, Point position);

    /// Whether a touch that began there would go to the object or to something in it.
    [[nodiscard]] bool reaches(const DisplayObject& object, Point position);

    /// Ends every touch in progress as `Cancelled`.
    void cancelTouches() { _touches.cancelAll(); }

    Platform& platform;
    Random& random; ///< The day's chance: the same seed and taps give the same day.

    /// Chance for what the network or a look at the menus asks for, so that neither moves the day's draws.
    /// The seed does not set it.
    Random& sideRandom;
    Clock clock;
    SkeletonClock skeletonClock;

    /// The size in real pixels of what the stage is stretched over. The platform keeps it up to date.
    Point viewport{STAGE.width, STAGE.height};

    Signal<> clockTicked; ///< Every frame, stopped or not.
    Signal<> animate;     ///< Frame clips advance.
    Signal<> enterFrame;

    /// A large texture will be wanted sooner or later; the platform may load it ahead, on any thread.
    Signal<const TextureRef&> textureExpected;

    // Emitted by the platform.
    Signal<> backKey;
    Signal<bool /*focused*/> focusChanged;
    Signal<const TextEdit&> textEdited;
    Signal<Point /*pointer*/, double /*steps*/> wheelTurned; ///< Steps are positive away from the player.

    Sprite stage;
    Sprite overlay; ///< Also in stage pixels. It is above the stage and gets touches first.

private:
    [[nodiscard]] DisplayObject* targetAt(Point position);

    TouchRouter _touches;
    bool _running = true;
};

[[nodiscard]] Engine& engine();

[[nodiscard]] inline Platform& platform() {
    return engine().platform;
}

[[nodiscard]] inline Random& rng() {
    return engine().random;
}

[[nodiscard]] inline Random& sideRng() {
    return engine().sideRandom;
}

} // namespace pimsy
