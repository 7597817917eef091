#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pimsy {

// The small files of private storage each hold one string: a 2-byte big-endian byte count, then UTF-8.

/// None when the file is absent or cut short.
[[nodiscard]] std::optional<std::string> readPrivateString(std::string_view name);

/// The game goes on without the file, so a failure only writes a debug line.
void writePrivateString(std::string_view name, std::string_view text);

} // namespace pimsy
