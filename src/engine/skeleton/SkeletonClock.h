#pragma once

#include "core/Handle.h"

namespace pimsy {

class Armature;

/// An armature's place on a clock. The armature ends it when it is destroyed.
struct ClockSeat : Activity {
    Armature* armature = nullptr;
    bool endToReport = false;
};

/// The time that armatures share. It moves only when it is told to.
class SkeletonClock {
public:
    /// The armature stays on the clock until the handle ends, it is added anew, or it is destroyed.
    Handle add(Armature& armature);

    /// Advances every armature and then reports the ends. Their handlers may dress, add or remove armatures.
    void step(double seconds);

private:
    void reportEnds();

    std::vector<std::shared_ptr<ClockSeat>> _seats;
    std::vector<std::shared_ptr<ClockSeat>> _ending;
};

} // namespace pimsy
