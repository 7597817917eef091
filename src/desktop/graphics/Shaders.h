#pragma once

#include "core/Geometry.h"
#include "engine/render/Filter.h"

#include <GLES2/gl2.h>

#include <map>

namespace pimsy {

enum Attribute : GLuint { POSITION_ATTRIBUTE, UV_ATTRIBUTE, COLOR_ATTRIBUTE };
enum TextureUnit : GLint { PICTURE_UNIT, MASK_UNIT };

/// What a shader does beyond filling with the vertex colour. Each mix is a program of its own, so that the
/// common case pays for nothing else.
struct ShaderFeatures {
    bool picture = false;
    bool colors = false;
    bool mask = false;
    bool blur = false;
    bool outline = false; ///< Only the picture's alpha counts.

    friend auto operator<=>(const ShaderFeatures&, const ShaderFeatures&) = default;
};

/// A program that takes stage pixels and gives premultiplied colours. The setters need it to be in use.
class Shader {
public:
    explicit Shader(ShaderFeatures features);
    Shader(const Shader&) = delete;
    ~Shader() { glDeleteProgram(_program); }

    void use() const { glUseProgram(_program); }
    void setColors(const ColorMatrix& colors) const;
    void setMask(const Matrix& stageToUv) const;

    /// The standard deviation along the pass's direction, as fractions of the picture.
    void setBlur(Point deviation) const;

private:
    [[nodiscard]] GLint uniform(const char* name) const { return glGetUniformLocation(_program, name); }

    GLuint _program;
};

/// Compiles each shader when it is first used.
class Shaders {
public:
    const Shader& use(ShaderFeatures features);

private:
    std::map<ShaderFeatures, Shader> _shaders;
    const Shader* _inUse = nullptr;
};

} // namespace pimsy
