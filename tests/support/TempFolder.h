/*
 * Gives a test a folder of its own among the system's temporary files, from its constructor to its
 * destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace pimsy {

/// A new, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "pimsyland-test-XXXXXX";
        // Writes the real name over the six X's in place.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder");
        _path = name;
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        // Takes up the error, since a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace pimsy
