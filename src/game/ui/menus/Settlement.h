#pragma once

#include "game/manager/holdings/ZooLimits.h"

#include <array>

namespace pimsy {

class Economy;

/// What a closed day has brought.
struct Settlement {
    std::array<int, ZOO_NUM> gold{};
    std::array<int, ZOO_NUM> exp{};
    int takings = 0;       ///< Of all zoos, before the level bonus.
    int bonusPercent = 0;  ///< The level bonus: one percent for each level, today's rise included.
    int totalGold = 0;     ///< With the level bonus.
    int facilityBonus = 0; ///< Experience for the played zoo's warehouse and counters.
    int totalExp = 0;
    bool levelUp = false;
    bool bestDay = false;
};

/// The takings of a zoo that was not played, from its facilities and its animals' tips.
[[nodiscard]] int calDayGold(int zoo);

/// Gives the player what the other zoos earned, the day's experience and both bonuses.
Settlement settleDay(Economy& economy, int playedZoo);

} // namespace pimsy
