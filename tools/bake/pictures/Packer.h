#pragma once

#include "bake/pictures/Pixels.h"

#include <span>

namespace pimsy::bake {

inline constexpr int MAX_TEXTURE_SIDE = 4096;

/// A rectangle of texels.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PackedTexture {
    Bitmap bitmap;
    /// Where each picture went. Equal pictures share a region, and a blank one has an empty region.
    std::vector<Region> regions;
};

/// Packs the pictures into a small texture in which they stay apart down to the second mip level.
/// `name` is for the error when they do not fit.
[[nodiscard]] PackedTexture pack(std::span<const Picture> pictures, const std::string& name);

} // namespace pimsy::bake
