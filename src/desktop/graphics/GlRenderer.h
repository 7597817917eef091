#pragma once

#include "desktop/graphics/Layers.h"
#include "desktop/graphics/QuadBuffer.h"
#include "desktop/graphics/Shaders.h"
#include "desktop/graphics/TextureStore.h"

namespace pimsy {

/// Draws a draw list with OpenGL ES 2, in premultiplied alpha. It lives and dies with one GL context.
class GlRenderer {
public:
    GlRenderer();

    /// Stretches the stage over a view port of this size.
    void draw(const DrawList& list, Point viewport);

    /// What was drawn last.
    [[nodiscard]] Bitmap capture() const;

    TextureStore textures;

private:
    /// One drawing of a layer's picture.
    struct Pass {
        GLuint picture;
        Rect area;
        Point blur;
        Point offset;
        std::optional<Rgba> outline;
    };

    void run(const Batch& batch, const DrawList& list);
    void run(BeginLayer, const DrawList&);
    void run(const EndLayer& end, const DrawList&);

    void drawPass(const Pass& pass, const std::optional<Rect>& clip);
    void clipTo(const std::optional<Rect>& clip) const;
    void noteDrawn(const Rect& area);

    Shaders _shaders;
    QuadBuffer _quads;
    QuadBuffer _passQuad{1};
    Layers _layers;
    std::vector<Rect> _layerContents; ///< Filtering costs by area, so it keeps to what was drawn.
    Point _viewport;
};

} // namespace pimsy
