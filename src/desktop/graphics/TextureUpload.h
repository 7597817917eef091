#pragma once

#include "desktop/graphics/GlObject.h"
#include "desktop/graphics/MipChain.h"

namespace pimsy {

/// Copies a mip chain into a GL texture, at once or a slice at a time.
class TextureUpload {
public:
    explicit TextureUpload(MipChain chain);

    /// Copies about this many texels.
    void advance(std::size_t texels);
    [[nodiscard]] bool done() const { return _level == _chain.size(); }

    /// Copies what is left and gives up the texture.
    [[nodiscard]] GlTexture finish();

private:
    MipChain _chain;
    GlTexture _texture;
    std::size_t _level = 0;
    int _row = 0;
};

} // namespace pimsy
