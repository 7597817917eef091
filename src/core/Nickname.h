#pragma once

#include <string_view>

namespace pimsy {

inline constexpr int NICKNAME_HANGUL = 0;  ///< Allowed, and holds Hangul.
inline constexpr int NICKNAME_ASCII = 1;   ///< Allowed: ASCII letters and digits only.
inline constexpr int NICKNAME_REFUSED = 2; ///< Empty, or holds any other character.

/// The character check of a nickname, which the game and its server both apply.
[[nodiscard]] int checkNickname(std::string_view text);

} // namespace pimsy
