/*
 * Works through weak references: a handle never keeps its activity alive, it just sets the `ended`
 * flag that the runner looks at.
 */
#include "core/Handle.h"

#include <algorithm>

namespace pimsy {

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // The old activity must be ended before its pointer is overwritten, or it would go on with
        // no owner.
        reset();
        _activity = std::move(other._activity);
    }
    return *this;
}

bool Handle::active() const {
    const auto activity = _activity.lock();
    return activity && !activity->ended;
}

void Handle::reset() {
    if (const auto activity = _activity.lock())
        activity->ended = true;
    _activity.reset();
}

void Handles::operator+=(Handle handle) {
    // Dropping dead handles on each addition keeps the list from growing with activities that are
    // long over.
    std::erase_if(_handles, [](const Handle& held) { return !held.active(); });
    _handles.push_back(std::move(handle));
}

bool Handles::active() const {
    return std::ranges::any_of(_handles, &Handle::active);
}

} // namespace pimsy
