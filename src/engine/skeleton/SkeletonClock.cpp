/*
 * Steps armatures in two passes: first all poses advance and ends are queued, then the ends are
 * reported. Handlers therefore never run during the walk over the seats.
 */
#include "engine/skeleton/SkeletonClock.h"

#include "engine/skeleton/Armature.h"

#include <utility>

namespace pimsy {

Handle SkeletonClock::add(Armature& armature) {
    if (armature._seat)
        armature._seat->ended = true;
    armature._seat = _seats.emplace_back(std::make_shared<ClockSeat>());
    armature._seat->armature = &armature;
    // Leaves room for one end per seat, so that queuing them in a step need not allocate.
    _ending.reserve(_seats.capacity());
    return Handle(armature._seat);
}

void SkeletonClock::step(double seconds) {
    // Must come first, because the armature of an ended seat may already be destroyed.
    std::erase_if(_seats, [](const auto& seat) { return seat->ended; });
    for (const auto& seat : _seats)
        if (seat->armature->_pose.advance(seconds)) {
            seat->endToReport = true;
            _ending.push_back(seat);
        }
    reportEnds();
}

// Each seat leaves the queue before its handlers run, because they may change the queue.
void SkeletonClock::reportEnds() {
    while (!_ending.empty()) {
        const std::shared_ptr<ClockSeat> seat = std::move(_ending.front());
        _ending.erase(_ending.begin());
        // An earlier handler may have ended this seat or started a new animation on it; either
        // drops the report.
        if (!seat->ended && std::exchange(seat->endToReport, false))
            seat->armature->finished.emit();
    }
}

} // namespace pimsy
