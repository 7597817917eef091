#include "desktop/files/FolderClaim.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace pimsy {

FolderClaim::FolderClaim(const std::filesystem::path& folder)
    // Not inherited by the programs that the game starts, which could otherwise hold the folder after it
    // ends.
    : _file(::open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    int error = _file ? 0 : errno;
    while (!error && ::flock(_file.get(), LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            error = errno;
    if (error == EWOULDBLOCK)
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: another game is playing on it", folder.string()));
    if (error)
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(),
                                             std::generic_category().message(error)));
}

} // namespace pimsy
