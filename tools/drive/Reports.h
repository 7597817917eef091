#pragma once

#include "core/Json.h"

namespace pimsy {

class Driver;

// What the driver's commands "state", "scene" and "calls" answer.

[[nodiscard]] Json reportState(Driver& driver);
[[nodiscard]] Json reportScene(const Driver& driver);

/// Takes the calls out of the log.
[[nodiscard]] Json reportCalls(Driver& driver);

} // namespace pimsy
