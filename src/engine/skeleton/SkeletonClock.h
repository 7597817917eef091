#pragma once

#include "core/Handle.h"

namespace pimsy {

class Armature;

/// The time that armatures share. It moves only when it is told to.
class SkeletonClock {
public:
    /// The armature stays on the clock until the handle ends or the armature is destroyed.
    Handle add(Armature& armature);

    /// Advances every armature and then reports the ends. Their handlers may dress, add or remove armatures.
    void step(double seconds);
};

} // namespace pimsy
