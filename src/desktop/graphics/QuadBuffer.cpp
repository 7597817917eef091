/*
 * Draws runs of quads through an index pattern made once at construction; `fill` replaces the
 * vertices, and `draw` moves the attribute pointers for each slice, as plain ES 2 draw calls take
 * no base vertex.
 */
#include "desktop/graphics/QuadBuffer.h"

#include "desktop/graphics/Shaders.h"

#include <algorithm>

namespace pimsy {
namespace {

// Corners 1 and 2 are the diagonal that both triangles share. The second quad gets 4, 5, 6, 6, 5,
// 7.
constexpr std::array<GLushort, 6> TRIANGLES{0, 1, 2, 2, 1, 3};

void point(Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalized, so colour bytes reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

// Indices have 16 bits, so `mostQuads` may be 16384 at most, where the last index is 65535.
QuadBuffer::QuadBuffer(std::size_t mostQuads) : _mostQuads(mostQuads) {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < mostQuads; ++quad)
        for (const GLushort corner : TRIANGLES)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
}

void QuadBuffer::fill(std::span<const Vertex> vertices) const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
}

void QuadBuffer::draw(std::size_t firstQuad, std::size_t count) const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    // With `_mostQuads` at 1000, 2500 quads from quad 10 on start at 10, 1010 and 2010.
    for (std::size_t drawn = 0; drawn < count; drawn += _mostQuads) {
        const std::size_t start = (firstQuad + drawn) * 4 * sizeof(Vertex);
        point(POSITION_ATTRIBUTE, 2, GL_FLOAT, start + offsetof(Vertex, x));
        point(UV_ATTRIBUTE, 2, GL_FLOAT, start + offsetof(Vertex, u));
        point(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, color));
        const std::size_t indices = std::min(count - drawn, _mostQuads) * TRIANGLES.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace pimsy
