#pragma once

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonFactory.h"

#include <initializer_list>

namespace pimsy {

/// The puppet of a person or an animal, on the skeleton clock, and the one way of dressing it.
class Figure : public Sprite {
public:
    explicit Figure(const SkeletonFactory& factory) : _factory(factory) {}

    /// Replaces the armature.
    void build(std::string_view armature);

    /// Starts an animation. Nobody waits for the end of the one before any longer.
    void pose(std::string_view animation, const PlayOptions& options = {});
    [[nodiscard]] bool hasPose(std::string_view animation) const {
        return _armature->animation() == animation;
    }

    /// Gives the look to each of these bones that the figure has and that has looks.
    void dress(std::initializer_list<std::string_view> bones, std::string_view look);

    /// Dresses every part of an animal: a face such as "d", and "x" for a male or "y" for a female.
    void dressAnimal(std::string_view face, std::string_view gender);

    /// Calls `action` once, when the present animation ends.
    void whenFinished(std::function<void()> action);
    void stopWaiting() { _waiting.reset(); }

private:
    const SkeletonFactory& _factory;
    Armature* _armature = nullptr;
    Handle _onClock;
    Handle _waiting;
};

/// The look of costume, hair or outfit number n, counted from 1.
[[nodiscard]] inline std::string numberedLook(int n) {
    return "i" + std::to_string(n);
}

[[nodiscard]] constexpr std::string_view genderLook(bool female) {
    return female ? "y" : "x";
}

} // namespace pimsy
