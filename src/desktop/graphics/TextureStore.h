#pragma once

#include "desktop/graphics/TextureUpload.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <future>
#include <list>
#include <map>
#include <optional>

namespace pimsy {

/// The GL copies of the engine's textures. No decoded pixels are kept beside them.
class TextureStore {
public:
    TextureStore();

    /// Binds the texture, to be drawn at up to `reduction` texels to a pixel. Loads it on the spot when it is
    /// not there yet.
    void bind(const Texture& texture, double reduction = INFINITY);

    /// Has the texture decoded on another thread and uploaded by the coming calls of `upkeep`.
    void loadAhead(TextureRef texture);

    /// As a frame begins to be drawn. Passing textures age in frames drawn, so that while a picture stands
    /// still and is not drawn again, those on it stay.
    void drawing() { ++_frame; }

    /// Once a frame, drawn or not: frees the copies of textures that are gone, and of the passing ones that
    /// the last frame drawn did not use and for which there is no more room, and uploads a slice of the next
    /// to come.
    void upkeep();

private:
    struct Loading {
        TextureRef texture;
        std::future<MipChain> decoding;
        std::optional<TextureUpload> upload;
    };

    struct Passing {
        std::weak_ptr<const Texture> texture;
        int texels;
        long lastUse;
    };

    [[nodiscard]] const GlTexture& copyOf(const Texture& texture);
    [[nodiscard]] int levelsOf(const Texture& texture) const { return texture.mipmaps() ? _mipLevels : 1; }
    void noteUse(const TextureRef& passing);
    void makeRoom();
    void startDecoding(Loading& loading, std::launch policy) const;
    const GlTexture& complete(Loading& loading);

    int _mipLevels;
    GLint _longestSide = 0;
    std::map<std::weak_ptr<const Texture>, GlTexture, std::owner_less<>> _loaded;
    std::list<Loading> _coming;
    std::list<Passing> _passing; ///< The one that was used longest ago comes first.
    long _frame = 0;             ///< Frames drawn.
};

} // namespace pimsy
