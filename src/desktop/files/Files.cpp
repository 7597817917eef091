/*
 * Reads files whole and replaces them atomically: the new bytes go to a temporary file that is
 * then renamed over the old one.
 */
#include "desktop/files/Files.h"

#include "desktop/files/Descriptor.h"

#include <fcntl.h>

#include <cerrno>
#include <fstream>

namespace pimsy {
namespace {

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the rest goes round again, as does a call
        // that a signal interrupted.
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > LARGEST_FILE)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Fails when the file has become shorter than the size just measured.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // It lies in the target's own folder, since a rename cannot cross file systems.
    std::string temporary = path.parent_path() / ".unfinished-XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file)
        return false;
    // The bytes must be on disk before the rename, or a power cut could leave the new name on an
    // incomplete file.
    if (!writeAll(file, bytes) || ::fsync(file.get()) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name outlasts a power cut only once its folder is on disk too.
    if (const Descriptor folder{::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
        ::fsync(folder.get());
    return true;
}

} // namespace pimsy
