/*
 * Builds a skeleton puppet, plays its animations and swaps the looks of its bones. `build` must
 * come first, since the other steps use `_armature` without a test.
 */
#include "game/objects/Figure.h"

#include "engine/Engine.h"

namespace pimsy {

void Figure::build(std::string_view armature) {
    removeChildren();
    _armature = &adopt(_factory.buildArmature(armature));
    _onClock = engine().skeletonClock.add(*_armature);
}

void Figure::pose(std::string_view animation, const PlayOptions& options) {
    stopWaiting();
    _armature->play(animation, options);
}

void Figure::dress(std::initializer_list<std::string_view> bones, std::string_view look) {
    for (const std::string_view name : bones)
        if (Bone* bone = _armature->bone(name); bone && bone->hasLooks())
            bone->show(look);
}

void Figure::dressAnimal(std::string_view face, std::string_view gender) {
    // The head's look joins both parts, so face `d` and gender `x` give `dx`; the other bones take
    // `x` alone.
    dress({"head"}, std::string(face).append(gender));
    dress({"body", "feed", "ball", "head1", "arm1", "arm2", "leg1", "leg2", "tail", "mane", "neck", "ear1",
           "ear2", "nose", "wing1", "wing2", "mouse1", "mouse2"},
          gender);
}

void Figure::whenFinished(std::function<void()> action) {
    _waiting = _armature->finished.connect([this, action = std::move(action)] {
        // Cleared before `action` runs, because `action` may call `whenFinished` itself and a
        // later reset would drop that new wait.
        stopWaiting();
        action();
    });
}

} // namespace pimsy
