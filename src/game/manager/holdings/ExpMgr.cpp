/*
 * Builds a rising table of total experience once, then finds levels and progress by looking into
 * it. The first three entries are fixed and the rest follow from the stretches.
 */
#include "game/manager/holdings/ExpMgr.h"

#include <algorithm>

namespace pimsy {
namespace {

/// Up to `lastLevel`, each level takes `rise` more experience than the one before it.
struct Stretch {
    int lastLevel;
    int rise;
};
constexpr auto STRETCHES = std::to_array<Stretch>({{10, 10}, {30, 20}, {49, 30}, {70, 40}, {99, 50}});
constexpr int FIRST_RULED_LEVEL = 3;
constexpr int STEP_BEFORE_RULE = 20;

} // namespace

ExpMgr::ExpMgr() {
    int level = FIRST_RULED_LEVEL;
    int step = STEP_BEFORE_RULE;
    for (const auto [lastLevel, rise] : STRETCHES)
        for (; level <= lastLevel; ++level) {
            // Level 3 takes 20 + 10 = 30, so its end is 28 + 30 = 58; level 4 takes 40 and ends at
            // 98.
            step += rise;
            _thresholds[level] = _thresholds[level - 1] + step;
        }
}

int ExpMgr::getExpLevel(int exp) const {
    // Counts the entries not above `exp`: 6 gives level 1 and 7 gives level 2. The clamp covers
    // negative experience and totals past the last entry.
    const auto reached = std::ranges::upper_bound(_thresholds, exp) - _thresholds.begin();
    return std::clamp(static_cast<int>(reached), 1, MAX_PLAYER_LEVEL);
}

double ExpMgr::getExpBar(int exp) const {
    const int level = getExpLevel(exp);
    const double from = _thresholds[level - 1];
    return std::clamp((exp - from) / (_thresholds[level] - from), 0.0, 1.0);
}

} // namespace pimsy
