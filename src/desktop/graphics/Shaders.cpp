/*
 * Builds GL programs from one vertex and one fragment source, with the features switched in by the
 * preprocessor. Shaders::use makes a mix at its first use, keeps it and makes it current, after
 * which the setters act on it. It remembers the program in use to spare GL calls, so the current
 * program must not be changed behind its back.
 */
#include "desktop/graphics/Shaders.h"

#include "engine/Engine.h"

#include <fmt/core.h>

#include <stdexcept>

namespace pimsy {
namespace {

// Stage y runs downwards and clip space y upwards: stage (0, 0) becomes (-1, 1), the upper left
// corner.
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 vUv;
varying vec4 vColor;
#if MASK
uniform vec3 maskU;
uniform vec3 maskV;
varying vec2 vMaskUv;
#endif

void main() {
    gl_Position = vec4(position / STAGE * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    vUv = uv;
    vColor = color;
#if MASK
    vMaskUv = vec2(dot(maskU, vec3(position, 1.0)), dot(maskV, vec3(position, 1.0)));
#endif
}
)";

// The blur's 17 taps reach 8 * 0.35 = 2.8 deviations each way, and dividing by their total weight
// keeps the brightness. Colour changes work on straight colours, so alpha is divided out and
// multiplied in again, with 0.001 guarding against division by zero.
constexpr const char* FRAGMENT_SOURCE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 vUv;
varying vec4 vColor;
uniform sampler2D picture;
#if COLORS
uniform mat4 colorGain;
uniform vec4 colorOffset;
#endif
#if MASK
uniform sampler2D mask;
varying vec2 vMaskUv;
#endif

#if BLUR
uniform vec2 deviation;
vec4 texel() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int tap = -8; tap <= 8; ++tap) {
        float deviations = float(tap) * 0.35;
        float weight = exp(-0.5 * deviations * deviations);
        sum += weight * texture2D(picture, vUv + deviations * deviation);
        total += weight;
    }
    return sum / total;
}
#else
// The bias keeps the larger level until the smaller one has nearly a texel for each pixel.
vec4 texel() { return texture2D(picture, vUv, -0.35); }
#endif

void main() {
    vec4 result = vColor;
#if OUTLINE
    result *= texel().a;
#elif PICTURE
    result *= texel();
#endif
#if COLORS
    result.rgb /= max(result.a, 0.001);
    result = clamp(colorGain * result + colorOffset, 0.0, 1.0);
    result.rgb *= result.a;
#endif
#if MASK
    result *= texture2D(mask, vMaskUv, -0.35).a;
#endif
    gl_FragColor = result;
}
)";

void attach(GLuint program, GLenum kind, ShaderFeatures features, const char* body) {
    // The version must come before all else in the source, so the defines go between it and the
    // body.
    const std::string source =
        fmt::format("#version 100\n#define STAGE vec2({}, {})\n#define PICTURE {:d}\n#define COLORS {:d}\n"
                    "#define MASK {:d}\n#define BLUR {:d}\n#define OUTLINE {:d}\n{}",
                    STAGE.width, STAGE.height, features.picture, features.colors, features.mask,
                    features.blur, features.outline, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and it lives on with the program.
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", log.data()));
}

GLfloat single(double value) {
    return static_cast<GLfloat>(value);
}

} // namespace

Shader::Shader(ShaderFeatures features) : _program(glCreateProgram()) {
    attach(_program, GL_VERTEX_SHADER, features, VERTEX_SOURCE);
    attach(_program, GL_FRAGMENT_SHADER, features, FRAGMENT_SOURCE);
    // Locations take effect at linking, so they are bound before it. QuadBuffer relies on these
    // numbers whichever program is in use.
    glBindAttribLocation(_program, POSITION_ATTRIBUTE, "position");
    glBindAttribLocation(_program, UV_ATTRIBUTE, "uv");
    glBindAttribLocation(_program, COLOR_ATTRIBUTE, "color");
    link(_program);
    // Uniforms are set on the program in use. A mix without a mask has no such uniform, and GL
    // ignores the location of -1.
    use();
    glUniform1i(uniform("picture"), PICTURE_UNIT);
    glUniform1i(uniform("mask"), MASK_UNIT);
}

void Shader::setColors(const ColorMatrix& colors) const {
    std::array<GLfloat, 20> byColumn{};
    // GL takes matrices column by column: i = 6 reads row 2, column 1. Entries 16 to 19 are the
    // fifth column, the offset.
    for (std::size_t i = 0; i < byColumn.size(); ++i)
        byColumn[i] = single(colors.rows[i % 4][i / 4]);
    glUniformMatrix4fv(uniform("colorGain"), 1, GL_FALSE, byColumn.data());
    glUniform4fv(uniform("colorOffset"), 1, &byColumn[16]);
}

void Shader::setMask(const Matrix& stageToUv) const {
    glUniform3f(uniform("maskU"), single(stageToUv.a), single(stageToUv.c), single(stageToUv.tx));
    glUniform3f(uniform("maskV"), single(stageToUv.b), single(stageToUv.d), single(stageToUv.ty));
}

void Shader::setBlur(Point deviation) const {
    glUniform2f(uniform("deviation"), single(deviation.x), single(deviation.y));
}

const Shader& Shaders::use(ShaderFeatures features) {
    // The shader is compiled only if the map lacks it. Map elements do not move, so `_inUse` stays
    // valid as others are added.
    const Shader& shader = _shaders.try_emplace(features, features).first->second;
    if (&shader != _inUse)
        shader.use();
    _inUse = &shader;
    return shader;
}

} // namespace pimsy
