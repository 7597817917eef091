#pragma once

#include "engine/atlas/Frame.h"
#include "engine/skeleton/SkeletonData.h"

namespace pimsy {

/// What a factory shares with its armatures.
struct SkeletonSet {
    std::string name;
    SkeletonData data;
    std::vector<Frame> pictures;
};

} // namespace pimsy
