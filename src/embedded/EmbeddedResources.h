#pragma once

#include "platform/Resources.h"

#include <span>

namespace pimsy {

/// The baked pictures, figures and sounds, the fonts and the texts, as they were linked into the program.
class EmbeddedResources : public Resources {
public:
    [[nodiscard]] std::string_view read(std::string_view name) const override;

private:
    struct File {
        std::string_view name;
        std::string_view bytes;
    };

    [[nodiscard]] static std::span<const File> files();
};

} // namespace pimsy
