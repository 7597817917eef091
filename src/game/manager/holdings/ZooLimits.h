#pragma once

namespace pimsy {

inline constexpr int ZOO_NUM = 3;  ///< The most zoos that a player can own.
inline constexpr int CAGE_NUM = 9; ///< Cages in each zoo.

/// The second zoo costs this much, the third twice as much.
inline constexpr int RUBIES_PER_ZOO = 50;

} // namespace pimsy
