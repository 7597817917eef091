/*
 * Nested drawing goes to framebuffers indexed by depth, with zero standing for the window, and a
 * popped layer keeps its picture until a later push clears and reuses it.
 */
#include "desktop/graphics/Layers.h"

namespace pimsy {

Layers::Layer::Layer(int width, int height) {
    bindSmooth(picture, false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, target.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.name(), 0);
}

void Layers::beginFrame(int width, int height) {
    if (width != _width || height != _height)
        _layers.clear();
    _width = width;
    _height = height;
    _depth = 0;
    bindTop();
    glViewport(0, 0, width, height);
}

void Layers::push() {
    if (++_depth > _layers.size())
        _layers.emplace_back(_width, _height);
    bindTop();
    // glClear obeys the scissor, so a clip left on would keep old pixels in a reused layer outside
    // it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

GLuint Layers::pop() {
    const GLuint picture = top();
    --_depth;
    bindTop();
    return picture;
}

void Layers::bindTop() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _depth == 0 ? 0 : _layers[_depth - 1].target.name());
}

} // namespace pimsy
