#pragma once

#include "engine/scene/DisplayObject.h"
#include "engine/skeleton/Pose.h"

#include <optional>
#include <string_view>

namespace pimsy {

struct ClockSeat;
struct SkeletonSet;

/// One part of one figure.
class Bone {
public:
    Bone(Pose& pose, std::size_t index) : _pose(&pose), _index(index) {}

    /// Whether it carries a child armature: a set of pictures to choose from by name.
    [[nodiscard]] bool hasLooks() const { return !_pose->armature().bones[_index].looks.empty(); }

    /// Shows that look. An unknown one throws an error that names it.
    void show(std::string_view look) { _pose->show(_index, look); }
    [[nodiscard]] std::string_view look() const { return _pose->look(_index); }

private:
    Pose* _pose;
    std::size_t _index;
};

struct PlayOptions {
    std::optional<double> fade; ///< Seconds of cross-fade; the animation's own when not given.
    double timeScale = 1;
};

/// A cut-out figure. Its time passes only while it is on a `SkeletonClock`.
class Armature : public DisplayObject {
public:
    /// For `SkeletonFactory`: `data` is one of the set's armatures.
    Armature(std::shared_ptr<const SkeletonSet> set, const ArmatureData& data);
    ~Armature() override;

    /// Starts the animation from its beginning; the new pose shows at once, with no step of the clock.
    /// An end that is still to be reported is dropped. An unknown name throws an error that names it.
    void play(std::string_view animation, const PlayOptions& options = {});
    [[nodiscard]] std::string_view animation() const { return _pose.animation(); }

    /// None when the figure has no such bone.
    [[nodiscard]] Bone* bone(std::string_view name);

    /// An animation that plays once has reached its end, and holds its last pose.
    Signal<> finished;

    /// Around the parts that show in the present pose. The pose that it fades from does not count, so that a
    /// figure can be measured as soon as it is dressed.
    [[nodiscard]] Rect bounds() const override;

protected:
    void paintContent(Canvas& canvas, const Placement& placement) const override;

private:
    friend class SkeletonClock;

    std::shared_ptr<const SkeletonSet> _set;
    Pose _pose;
    std::vector<Bone> _bones;
    std::shared_ptr<ClockSeat> _seat;
};

} // namespace pimsy
