/*
 * Reads, writes, finds and hashes files for the bake, throwing an Error with the path when a read
 * or write fails.
 */
#include "bake/pictures/Files.h"

#include "bake/pictures/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace pimsy::bake {

namespace fs = std::filesystem;

std::string readFile(const Path& path) {
    if (!fs::is_regular_file(path))
        throw Error(path, "no such file");
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw Error(path, "cannot be read");
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (fs::exists(path) && readFile(path) == bytes)
        return;
    // A bare file name has an empty parent path, hence absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    // The partial file sits beside the target, so the rename stays within one folder, and the
    // process id keeps simultaneous runs apart.
    const Path partial = fmt::format("{}.{}.partial", path.string(), getpid());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only after it.
    file.close();
    if (!file)
        throw Error(path, "cannot be written");
    fs::rename(partial, path);
}

std::vector<Path> findFiles(const Path& folder, std::string_view suffix) {
    std::vector<Path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix))
            found.push_back(entry.path());
    // The directory iterator promises no order.
    std::ranges::sort(found);
    return found;
}

std::string contentHash(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

} // namespace pimsy::bake
