#pragma once

#include <array>

namespace pimsy {

inline constexpr int MAX_PLAYER_LEVEL = 99;

/// Turns total experience into the player's level. Negative experience counts as none.
class ExpMgr {
public:
    ExpMgr();

    [[nodiscard]] int getExpLevel(int exp) const;

    /// How far the player is through that level, from 0 to 1.
    [[nodiscard]] double getExpBar(int exp) const;

private:
    /// Level k reaches from entry k - 1 up to entry k.
    std::array<int, MAX_PLAYER_LEVEL + 1> _thresholds{0, 7, 28};
};

} // namespace pimsy
