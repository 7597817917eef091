#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pimsy {

inline constexpr std::size_t LARGEST_FILE = 64 << 20;

/// None unless it is a regular file, readable and no larger than `LARGEST_FILE`.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file whole, readable by its owner only. Whatever fails, and whenever the process dies, the
/// file is either the old one or the new one.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace pimsy
