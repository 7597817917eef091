#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <array>
#include <optional>
#include <span>

namespace pimsy {

/// One figure's looks and its place in an animation. Passing time only moves a counter: the bones are placed
/// when somebody asks for the parts. Nothing here allocates after construction.
class Pose {
public:
    /// A picture that shows, in the figure's coordinates.
    struct Part {
        int picture;
        Matrix matrix;
        double alpha;
    };

    /// Starts at rest, each bone in its first look. The data must outlive the pose.
    Pose(const SkeletonData& set, const ArmatureData& armature);

    [[nodiscard]] const ArmatureData& armature() const { return _armature; }

    /// An unknown look or animation throws an error that names it.
    void show(std::size_t bone, std::string_view look);
    void play(std::string_view animation, std::optional<double> fade = {}, double timeScale = 1);

    [[nodiscard]] std::string_view look(std::size_t bone) const { return _bones[bone].look->name; }
    [[nodiscard]] std::string_view animation() const;

    /// True for the step in which an animation that plays once reaches its end.
    bool advance(double seconds);

    /// Back to front. Valid until the next call on this pose.
    [[nodiscard]] std::span<const Part> parts() const;

    /// The same as if the cross-fade were over.
    [[nodiscard]] std::span<const Part> settledParts() const { return arrange(1); }

private:
    using Values = std::array<double, BONE_PROPERTY_COUNT>;

    struct BoneState {
        const LookData* look;
        Values fadingFrom{};
        mutable Values values{};
        mutable std::optional<Matrix> matrix;
    };

    [[nodiscard]] double fadeProgress() const { return _faded < _fade ? _faded / _fade : 1; }
    void sample(double weight) const;
    [[nodiscard]] const Matrix& matrixOf(std::size_t bone) const;
    [[nodiscard]] std::span<const Part> arrange(double weight) const;

    const SkeletonData& _set;
    const ArmatureData& _armature;
    std::vector<BoneState> _bones;

    const AnimationData* _animation = nullptr;
    double _time = 0;
    double _timeScale = 1;
    double _fade = 0;
    double _faded = 0;
    bool _running = false;

    mutable std::vector<Part> _parts;
    mutable std::optional<double> _arrangedFor; ///< The weight that `_parts` holds; none when they are stale.
};

} // namespace pimsy
