#pragma once

#include <string_view>

namespace pimsy {

/// The read-only files that are embedded in the program.
class Resources {
public:
    virtual ~Resources() = default;

    /// The bytes of "commons.png", "sound/music0.ogg" and so on, valid for the whole run.
    /// An unknown name throws an error that names it.
    [[nodiscard]] virtual std::string_view read(std::string_view name) const = 0;
};

} // namespace pimsy
