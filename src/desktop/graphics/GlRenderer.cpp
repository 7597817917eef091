/*
 * Carries out a draw list with OpenGL ES, uploading its vertices once and then running its
 * commands in order. Batches between a BeginLayer and its EndLayer go to a picture of their own,
 * which EndLayer blurs, or gives a shadow, and draws onto what lies beneath. _layerContents runs
 * parallel to the open layers and holds the bounds of what each has received, so that the filter
 * passes cover little more than that. The blend function expects colours already multiplied by
 * their alpha.
 */
#include "desktop/graphics/GlRenderer.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace pimsy {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t QUADS_A_CALL = 0x10000 / 4;

/// In standard deviations.
constexpr double BLUR_REACH = 3;

int whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

// The span must not be empty, since there is no smallest or largest vertex of none.
Rect boundsOf(std::span<const Vertex> vertices) {
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Vertex::x);
    const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Vertex::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Rect grown(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rgba premultiplied(Rgba color) {
    // A channel of 200 at alpha 128 becomes 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * color.a / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

} // namespace

GlRenderer::GlRenderer() : _quads(QUADS_A_CALL) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlRenderer::draw(const DrawList& list, Point viewport) {
    _viewport = viewport;
    textures.drawing();
    _layers.beginFrame(whole(viewport.x), whole(viewport.y));
    // glClear() obeys the scissor, which the last frame may have left on.
    clipTo(std::nullopt);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    _quads.fill(list.vertices);
    for (const auto& command : list.commands)
        std::visit([&](const auto& step) { run(step, list); }, command);
}

void GlRenderer::run(const Batch& batch, const DrawList& list) {
    const auto& [clip, mask, colors] = batch.effects;
    const Shader& shader = _shaders.use(
        {.picture = batch.texture != nullptr, .colors = colors.has_value(), .mask = mask.has_value()});
    if (colors)
        shader.setColors(*colors);
    if (mask) {
        shader.setMask(mask->stageToUv);
        glActiveTexture(GL_TEXTURE0 + MASK_UNIT);
        textures.bind(*mask->texture);
        // Later binds, such as the one in drawPass(), go to the active unit, so it is set back to
        // the picture's.
        glActiveTexture(GL_TEXTURE0 + PICTURE_UNIT);
    }
    if (batch.texture)
        textures.bind(*batch.texture, batch.reduction);
    clipTo(clip);
    _quads.draw(batch.firstQuad, batch.quadCount);
    // Four vertices make a quad. The clip is left out, so the bounds may be larger than what was
    // drawn but not smaller.
    if (!_layerContents.empty())
        noteDrawn(boundsOf(std::span(list.vertices).subspan(batch.firstQuad * 4, batch.quadCount * 4)));
}

void GlRenderer::run(BeginLayer, const DrawList&) {
    _layers.push();
    _layerContents.emplace_back();
}

void GlRenderer::run(const EndLayer& end, const DrawList&) {
    const double radius = std::visit([](const auto& filter) { return filter.radius; }, end.filter);
    // A radius of 4 adds 3 * 4 + 1 = 13 on each side, room for the blur to run out.
    const Rect area = grown(_layerContents.back(), BLUR_REACH * radius + 1);
    // Removed before the passes, so that what they draw is noted in the enclosing layer, if there
    // is one.
    _layerContents.pop_back();

    const GLuint sharp = _layers.top();
    _layers.push();
    // The blur takes one axis at a time, which needs far fewer samples than both at once: sideways
    // into a layer of its own here, then vertically in the pass that draws the result.
    drawPass({sharp, area, {radius, 0}}, std::nullopt);
    const GLuint smeared = _layers.pop();
    _layers.pop();

    if (const auto* shadow = std::get_if<Shadow>(&end.filter)) {
        // The shadow goes first, so that the sharp picture lies over it.
        drawPass({smeared, area, {0, radius}, shadow->offset, shadow->color}, end.clip);
        drawPass({sharp, area}, end.clip);
    } else {
        drawPass({smeared, area, {0, radius}}, end.clip);
    }
}

void GlRenderer::drawPass(const Pass& pass, const std::optional<Rect>& clip) {
    // A layer's picture covers just the stage, so there is nothing to sample outside it.
    const Rect from = pass.area.intersected(STAGE);
    if (from.empty())
        return;
    // The offset moves the position but not the texture coordinates, so a shadow is the unmoved
    // picture drawn elsewhere.
    const auto corner = [&](double x, double y) {
        // A layer's rows run from the bottom up.
        return Vertex{static_cast<float>(x + pass.offset.x), static_cast<float>(y + pass.offset.y),
                      static_cast<float>(x / STAGE.width), static_cast<float>(1 - y / STAGE.height),
                      premultiplied(pass.outline.value_or(WHITE))};
    };
    const std::array quad{corner(from.x, from.y), corner(from.right(), from.y), corner(from.x, from.bottom()),
                          corner(from.right(), from.bottom())};

    const bool blurred = pass.blur != Point{};
    const Shader& shader =
        _shaders.use({.picture = true, .blur = blurred, .outline = pass.outline.has_value()});
    // Texture coordinates run from 0 to 1 over the stage, so the radius is scaled to match.
    if (blurred)
        shader.setBlur({pass.blur.x / STAGE.width, pass.blur.y / STAGE.height});
    glBindTexture(GL_TEXTURE_2D, pass.picture);
    clipTo(clip);
    _passQuad.fill(quad);
    _passQuad.draw(0, 1);
    noteDrawn(boundsOf(quad));
}

void GlRenderer::noteDrawn(const Rect& area) {
    if (!_layerContents.empty())
        _layerContents.back() = _layerContents.back().united(area);
}

void GlRenderer::clipTo(const std::optional<Rect>& clip) const {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges are rounded before they are subtracted, so that clips that share an edge neither
    // overlap nor leave a gap. Edges at 10.4 and 20.6 pixels give column 10 and a width of 21 - 10
    // = 11.
    const auto column = [this](double x) { return whole(x / STAGE.width * _viewport.x); };
    const auto row = [this](double y) { return whole((1 - y / STAGE.height) * _viewport.y); };
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so the lower edge is the origin. A negative size would be a
    // GL error and becomes 0.
    glScissor(column(clip->x), row(clip->bottom()), std::max(column(clip->right()) - column(clip->x), 0),
              std::max(row(clip->y) - row(clip->bottom()), 0));
}

// Relies on the viewport of the last draw() for its size.
Bitmap GlRenderer::capture() const {
    Bitmap picture(whole(_viewport.x), whole(_viewport.y));
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL hands over the bottom row first, so rows are swapped end for end. Of 5 rows, 0 and 4 then
    // 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + picture.width,
                         &picture.at(0, picture.height - 1 - y));
    return picture;
}

} // namespace pimsy
