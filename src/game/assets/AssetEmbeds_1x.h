#pragma once

#include <string_view>

namespace pimsy {

/// The table of the embedded assets.
struct AssetEmbeds_1x {
    /// The embedded file behind a key such as "AtlasTextureCommons". An unknown key throws an error that
    /// names it.
    [[nodiscard]] static std::string_view fileOf(std::string_view key);
};

} // namespace pimsy
