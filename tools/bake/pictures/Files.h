#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pimsy::bake {

using Path = std::filesystem::path;

[[nodiscard]] std::string readFile(const Path& path);

/// Replaces the file whole. One that already holds these bytes is left alone, so that nothing rebuilds.
void writeFile(const Path& path, std::string_view bytes);

/// Every file under the folder whose name ends in `suffix`, in name order.
[[nodiscard]] std::vector<Path> findFiles(const Path& folder, std::string_view suffix);

/// Sixteen hexadecimal digits that stand for the bytes.
[[nodiscard]] std::string contentHash(std::string_view bytes);

} // namespace pimsy::bake
