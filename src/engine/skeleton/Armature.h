#pragma once

#include "engine/scene/DisplayObject.h"

#include <optional>
#include <string_view>

namespace pimsy {

/// One part of one figure.
class Bone {
public:
    /// Whether it carries a child armature: a set of pictures to choose from by name.
    [[nodiscard]] bool hasLooks() const;

    /// Shows that look. An unknown one throws an error that names it.
    void show(std::string_view look);
    [[nodiscard]] std::string_view look() const;
};

struct PlayOptions {
    std::optional<double> fade; ///< Seconds of cross-fade; the animation's own when not given.
    double timeScale = 1;
};

/// A cut-out figure. Its time passes only while it is on a `SkeletonClock`.
class Armature : public DisplayObject {
public:
    /// Starts the animation from its beginning; the new pose shows at once, with no step of the clock.
    /// An end that is still to be reported is dropped. An unknown name throws an error that names it.
    void play(std::string_view animation, const PlayOptions& options = {});
    [[nodiscard]] std::string_view animation() const;

    /// None when the figure has no such bone.
    [[nodiscard]] Bone* bone(std::string_view name);

    /// An animation that plays once has reached its end, and holds its last pose.
    Signal<> finished;

    /// Around the parts that show in the present pose.
    [[nodiscard]] Rect bounds() const override;

protected:
    void paintContent(Canvas& canvas, const Placement& placement) const override;
};

} // namespace pimsy
