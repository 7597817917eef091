#pragma once

#include <GLES2/gl2.h>

#include <utility>

namespace pimsy {

/// The name of a GL object, which must not outlive its context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { Delete(1, &_name); }

    [[nodiscard]] GLuint name() const { return _name; }

private:
    GLuint _name = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;

/// Binds the texture and has it sampled smoothly, clamped to its edges.
inline void bindSmooth(const GlTexture& texture, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    // Blending two levels would double the cost in software, and blur the art besides.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace pimsy
