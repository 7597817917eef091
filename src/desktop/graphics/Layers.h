#pragma once

#include "desktop/graphics/GlObject.h"

#include <deque>

namespace pimsy {

/// A stack of drawing targets above the window, each of its size. They are made at first use and kept.
class Layers {
public:
    /// Makes the window the target.
    void beginFrame(int width, int height);

    /// Makes a clear layer the target.
    void push();

    /// Makes what lies below the target again, and gives the picture, which is good until the next push.
    GLuint pop();

    /// The picture of the present target.
    [[nodiscard]] GLuint top() const { return _layers[_depth - 1].picture.name(); }

private:
    struct Layer {
        Layer(int width, int height);
        GlTexture picture;
        GlFramebuffer target;
    };

    void bindTop() const;

    int _width = 0;
    int _height = 0;
    std::deque<Layer> _layers;
    std::size_t _depth = 0;
};

} // namespace pimsy
