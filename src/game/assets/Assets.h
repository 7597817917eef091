#pragma once

#include "engine/atlas/TextureAtlas.h"

namespace pimsy {

/// The way to the embedded assets. Whatever it builds, it builds once.
class Assets {
public:
    /// The bytes of an asset of `AssetEmbeds_1x`.
    [[nodiscard]] static std::string_view create(std::string_view name);
    [[nodiscard]] static TextureRef getTexture(std::string_view name);

    /// A picture that stands alone, such as "logo".
    [[nodiscard]] static FrameRef getBitmap(std::string_view name);

    [[nodiscard]] static const TextureAtlas& getCommons();
    [[nodiscard]] static const TextureAtlas& getAtlas();
    [[nodiscard]] static const TextureAtlas& getAtlas2();
    [[nodiscard]] static const TextureAtlas& getAdfree();

    /// 1 or 2. Writing it empties the cache of textures; each picture records its own density.
    [[nodiscard]] static int contentScaleFactor();
    static void setContentScaleFactor(double factor);

    /// Other players' profile pictures, kept for the run. None for a key never stored.
    [[nodiscard]] static FrameRef getThumbTexture(const std::string& key);
    static void setThumbTexture(const std::string& key, FrameRef picture);
};

} // namespace pimsy
