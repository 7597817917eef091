#pragma once

#include "desktop/files/Descriptor.h"

#include <filesystem>

namespace pimsy {

/// Keeps a second game off a data folder while this one plays on it: two games on one folder would play one
/// account, and the later save would wipe out the earlier. The claim is an advisory lock on a file in the
/// folder, which the system lets go of when the process ends, however it ends.
class FolderClaim {
public:
    static constexpr const char* FILE_NAME = "in-use";

    /// The folder must exist. Throws a line fit for the user when another process holds it, or when it cannot
    /// be claimed.
    explicit FolderClaim(const std::filesystem::path& folder);

private:
    Descriptor _file;
};

} // namespace pimsy
