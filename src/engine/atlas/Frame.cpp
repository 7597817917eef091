/*
 * Works out a frame's texture fractions and stage size from its texels.
 */
#include "engine/atlas/Frame.h"

namespace pimsy {

Frame Frame::cut(std::string name, TextureRef texture, const Rect& texels, Point inkOrigin, double density) {
    // Texel 64 of a texture 256 wide becomes 0.25. At density 2, 100 texels cover 50 stage pixels.
    // This must come before `texture` is moved away.
    const Matrix toUv{.a = 1.0 / texture->width(), .d = 1.0 / texture->height()};
    const Rect ink{inkOrigin.x, inkOrigin.y, texels.width / density, texels.height / density};
    return {std::move(name), std::move(texture), toUv.apply(texels), ink, ink};
}

FrameRef Frame::whole(std::string name, const TextureRef& texture, double density) {
    const Rect texels{0, 0, static_cast<double>(texture->width()), static_cast<double>(texture->height())};
    return std::make_shared<Frame>(cut(std::move(name), texture, texels, {}, density));
}

} // namespace pimsy
