#pragma once

#include "core/Geometry.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace pimsy {

/// A named picture: a piece of a texture, and where it lies about the picture's origin, in stage pixels.
struct Frame {
    std::string name;
    TextureRef texture;
    Rect uv;             ///< The piece, as fractions of the texture.
    Rect ink;            ///< Where the piece is drawn. Empty for a blank frame.
    Rect box;            ///< The picture's size and touch area.
    bool opaque = false; ///< Nothing shows through any of its ink.

    /// The piece `texels`, drawn from `inkOrigin` at `density` texels to a stage pixel. Its box is its ink.
    [[nodiscard]] static Frame cut(std::string name, TextureRef texture, const Rect& texels, Point inkOrigin,
                                   double density);

    /// A whole texture, from the origin.
    [[nodiscard]] static std::shared_ptr<const Frame> whole(std::string name, const TextureRef& texture,
                                                            double density = 1);
};

using FrameRef = std::shared_ptr<const Frame>;
using Clip = std::vector<FrameRef>;

} // namespace pimsy
