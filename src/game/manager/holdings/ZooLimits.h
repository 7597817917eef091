#pragma once

namespace pimsy {

inline constexpr int ZOO_NUM = 3;  ///< The most zoos that a player can own.
inline constexpr int CAGE_NUM = 9; ///< Cages in each zoo.

} // namespace pimsy
