// A whole frame, beside the least that the graphics driver needs for the same triangles.

#include "BusiestGame.h"
#include "Figures.h"
#include "Measures.h"
#include "desktop/graphics/QuadBuffer.h"
#include "desktop/graphics/Shaders.h"
#include "desktop/window/Window.h"
#include "engine/render/Batcher.h"
#include "game/assets/Assets.h"

namespace pimsy {
namespace {

constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 position;
attribute vec2 uv;
varying vec2 vUv;
void main() {
    gl_Position = vec4(position.x / 400.0 - 1.0, 1.0 - position.y / 240.0, 0.0, 1.0);
    vUv = uv;
})";

constexpr const char* FRAGMENT_SOURCE = R"(
precision highp float;
varying vec2 vUv;
uniform sampler2D picture;
void main() { gl_FragColor = texture2D(picture, vUv); })";

/// Blends quads from one texture with no mipmaps, in one call, by the plainest shader that there is.
class BareDrawing {
public:
    explicit BareDrawing(const Bitmap& atlas) {
        attach(GL_VERTEX_SHADER, VERTEX_SOURCE);
        attach(GL_FRAGMENT_SHADER, FRAGMENT_SOURCE);
        glBindAttribLocation(_program, POSITION_ATTRIBUTE, "position");
        glBindAttribLocation(_program, UV_ATTRIBUTE, "uv");
        glLinkProgram(_program);
        bindSmooth(_texture, false);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     atlas.pixels.data());
    }

    void draw(std::span<const Vertex> vertices) const {
        GLint renderersProgram = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &renderersProgram);
        glUseProgram(_program);
        glBindTexture(GL_TEXTURE_2D, _texture.name());
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        _quads.fill(vertices);
        _quads.draw(0, vertices.size() / 4);
        glUseProgram(renderersProgram);
        if (glGetError() != GL_NO_ERROR)
            throw std::runtime_error("the bare draw call failed");
    }

private:
    void attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
    }

    GLuint _program = glCreateProgram();
    GlTexture _texture;
    QuadBuffer _quads{0x4000};
};

/// The list's vertices, with each quad taking as many texels from `atlas` as it does from its own texture.
/// Stretched over a larger one it would miss the cache, and flatter the renderer.
std::vector<Vertex> movedOnto(const Texture& atlas, const DrawList& list) {
    std::vector<Vertex> vertices = list.vertices;
    for (const auto& command : list.commands)
        if (const auto* batch = std::get_if<Batch>(&command); batch && batch->texture)
            for (Vertex& vertex : std::span(vertices).subspan(4 * batch->firstQuad, 4 * batch->quadCount)) {
                vertex.u *= static_cast<float>(batch->texture->width()) / static_cast<float>(atlas.width());
                vertex.v *= static_cast<float>(batch->texture->height()) / static_cast<float>(atlas.height());
            }
    return vertices;
}

/// In milliseconds, until the last pixel is drawn.
double timeToDraw(const std::function<void()>& drawing) {
    const Stopwatch watch;
    drawing();
    glFinish();
    return watch.milliseconds();
}

/// Frames from all through a day, each drawn both ways in turn, so that both meet the same machine.
void wholeFrame(benchmark::State& state) {
    constexpr int MOVES_BETWEEN = 15;
    BusiestGame game;
    game.player.startDay();
    Window window({.size = LARGE_WINDOW, .offscreen = true});
    const TextureRef atlas = Assets::getTexture("AtlasTextureGame1");
    const BareDrawing bareDrawing(atlas->pixels());
    Batcher batcher;
    Samples whole, bare;
    for (auto _ : state) {
        for (int move = 0; move < MOVES_BETWEEN; ++move)
            game.player.playOn();
        whole.push_back(timeToDraw([&] {
            game.driver.step();
            window.show(engine());
            window.upkeep();
        }));
        const std::vector<Vertex> vertices = movedOnto(*atlas, batcher.build(engine()));
        bare.push_back(timeToDraw([&] { bareDrawing.draw(vertices); }));
        state.SetIterationTime(whole.back() / 1000);
    }
    // Medians, since the first frames also load the textures and compile the shaders.
    state.counters["whole ms"] = percentile(whole, 50);
    state.counters["bare ms"] = percentile(bare, 50);
    FRAME_RATIO.report(state, percentile(whole, 50) / percentile(bare, 50));
}
BENCHMARK(wholeFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pimsy
