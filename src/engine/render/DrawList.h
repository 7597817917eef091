#pragma once

#include "engine/render/Filter.h"
#include "engine/render/Texture.h"

#include <optional>
#include <variant>
#include <vector>

namespace pimsy {

/// A corner in stage pixels. The colour multiplies the texel and is premultiplied.
struct Vertex {
    float x, y;
    float u, v;
    Rgba color;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct Mask {
    const Texture* texture = nullptr;
    Matrix stageToUv;

    friend bool operator==(const Mask&, const Mask&) = default;
};

/// What applies to everything in a batch.
struct Effects {
    std::optional<Rect> clip; ///< In stage pixels.
    std::optional<Mask> mask; ///< Its alpha multiplies the result; it always comes with a clip.
    std::optional<ColorMatrix> colors;

    friend bool operator==(const Effects&, const Effects&) = default;
};

/// Quads that take one draw call. Each has four vertices: top left, top right, bottom left, bottom right.
struct Batch {
    const Texture* texture = nullptr; ///< None for plain colour.
    Effects effects;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    double reduction = 0; ///< The most texels that any of them fits into the width or height of a real pixel.

    friend bool operator==(const Batch&, const Batch&) = default;
};

/// What follows is drawn onto a clear layer, until the matching `EndLayer` filters it onto the one below.
struct BeginLayer {
    friend bool operator==(BeginLayer, BeginLayer) = default;
};

struct EndLayer {
    std::variant<Blur, Shadow> filter;
    std::optional<Rect> clip;

    friend bool operator==(const EndLayer&, const EndLayer&) = default;
};

/// One frame as a renderer takes it. It is valid until the display tree next changes.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<std::variant<Batch, BeginLayer, EndLayer>> commands;

    /// Textures are told apart by their addresses, which a texture that has gone may pass on to a new one.
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace pimsy
