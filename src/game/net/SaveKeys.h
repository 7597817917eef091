#pragma once

#include "game/manager/holdings/ZooLimits.h"

#include <array>

namespace pimsy {

// The names under which each zoo's save strings travel.
inline constexpr std::array<const char*, ZOO_NUM> ITEM_KEYS{"item1", "item2", "item3"};
inline constexpr std::array<const char*, ZOO_NUM> GARBAGE_KEYS{"gbg1", "gbg2", "gbg3"};

} // namespace pimsy
