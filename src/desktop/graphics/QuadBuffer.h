#pragma once

#include "desktop/graphics/GlObject.h"
#include "engine/render/DrawList.h"

#include <span>

namespace pimsy {

/// Quads in GL's hands, four vertices each.
class QuadBuffer {
public:
    /// `mostQuads` is how many one draw call takes; longer runs are split.
    explicit QuadBuffer(std::size_t mostQuads);

    void fill(std::span<const Vertex> vertices) const;
    void draw(std::size_t firstQuad, std::size_t count) const;

private:
    std::size_t _mostQuads;
    GlBuffer _vertices;
    GlBuffer _indices;
};

} // namespace pimsy
