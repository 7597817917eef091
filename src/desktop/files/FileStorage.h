#pragma once

#include "platform/Storage.h"

#include <filesystem>

namespace pimsy {

/// Private storage: the files that lie directly in the data folder.
class FileStorage final : public Storage {
public:
    /// Makes the folder when it is missing. One that cannot be used throws a line fit for the user.
    explicit FileStorage(std::filesystem::path folder);

    [[nodiscard]] bool exists(std::string_view name) const override;
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    [[nodiscard]] bool write(std::string_view name, std::string_view bytes) override;

    [[nodiscard]] const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

} // namespace pimsy
