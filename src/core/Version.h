#pragma once

#include <string_view>

namespace pimsy {

/// The version of the game and of its local server: one decimal number, such as "1.0".
[[nodiscard]] std::string_view appVersion();

} // namespace pimsy
