/*
 * Maps names to files directly inside one folder, which the constructor makes if needed and
 * checks. Names that could lead elsewhere are turned down before a path is built: they do not
 * exist, read as none and fail to write.
 */
#include "desktop/files/FileStorage.h"

#include "desktop/files/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>

namespace pimsy {
namespace {

namespace fs = std::filesystem;

// A slash would lead to another folder, and a zero byte would cut the name short in system calls.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
           name.find('\0') == name.npos;
}

} // namespace

FileStorage::FileStorage(fs::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    // True only when the folder was made just now, so one that was there keeps its permissions.
    if (fs::create_directories(_folder, error))
        fs::permissions(_folder, fs::perms::owner_all, error);
    if (!error && ::access(_folder.c_str(), R_OK | W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", _folder.string(), error.message()));
}

bool FileStorage::exists(std::string_view name) const {
    std::error_code ignored;
    return isPlainName(name) && fs::is_regular_file(_folder / name, ignored);
}

std::optional<std::string> FileStorage::read(std::string_view name) const {
    return isPlainName(name) ? readFile(_folder / name) : std::nullopt;
}

bool FileStorage::write(std::string_view name, std::string_view bytes) {
    return isPlainName(name) && replaceFile(_folder / name, bytes);
}

} // namespace pimsy
