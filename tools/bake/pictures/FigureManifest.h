#pragma once

#include "bake/pictures/Figures.h"

namespace pimsy::bake {

/// Something that the game asks of a figure and its rig lacks.
struct FigureGap {
    enum class Kind { Armature, Bone, Look, LoopingAnimation, OneShotAnimation };

    Kind kind;
    std::string set;
    std::string armature;
    std::string name;
    std::string bone; ///< That of a look.

    [[nodiscard]] std::string describe() const;
};

/// Holds the sets against `skeletons.json`. A missing armature comes before its bones, a bone before its
/// looks.
[[nodiscard]] std::vector<FigureGap> figureGaps(const FigureSets& sets, const Path& sources);

} // namespace pimsy::bake
