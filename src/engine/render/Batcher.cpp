/*
 * Turns the painted display trees into a draw list, joining successive quads of one texture and
 * one scope into a batch. `build` clears the old list and lets the engine paint, which calls back
 * into `picture`, `fill` and `text`; these end in `quad`, which drops what cannot be seen and
 * appends four vertices for the rest. Clips, masks and filters lie on a stack of scopes, so each
 * push needs its `pop`. `_open` is the batch that may still grow, and is null when the next quad
 * must start another.
 */
#include "engine/render/Batcher.h"

#include "engine/Engine.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

namespace pimsy {
namespace {

constexpr Rect WHOLE_TEXTURE{0, 0, 1, 1};

Rgba premultiplied(Rgba color, double alpha) {
    // Capped at 1, or a channel could pass 255. White with a = 128 at alpha 0.5 comes out as 64 in
    // all four channels.
    const double opacity = std::min(alpha, 1.0) * color.a / 255;
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>(channel * opacity + 0.5); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)};
}

/// The map that lays one rectangle onto another.
Matrix fitting(const Rect& from, const Rect& to) {
    // Divides by the sides of `from`, which must not be empty.
    return Matrix::placing({to.x, to.y}, {to.width / from.width, to.height / from.height}, 0,
                           {from.x, from.y});
}

/// How many of the texels that cover `area` come to a stage pixel, along the side on which they are densest.
double texelsToAPixel(Point texels, const Rect& area, const Matrix& toStage) {
    // The hypotenuse is the stage length of one unit along that side: 200 texels over a width of
    // 50, scaled by 2, make 2 texels to a pixel.
    return std::max(texels.x / (area.width * std::hypot(toStage.a, toStage.b)),
                    texels.y / (area.height * std::hypot(toStage.c, toStage.d)));
}

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

// A turned picture does not count, since the rectangle around it can cover the stage while its
// corners leave gaps.
bool hidesStage(const Frame& frame, const Placement& placement) {
    return frame.opaque && placement.alpha >= 1 && isUpright(placement.matrix) &&
           placement.matrix.apply(frame.ink).intersected(STAGE) == STAGE;
}

} // namespace

const DrawList& Batcher::build(const Engine& engine) {
    dropAll();
    // The bottom scope has no effects and remains throughout, as `quad` and the pushes read the
    // last one.
    _scopes.assign(1, {});
    _density = {engine.viewport.x / STAGE.width, engine.viewport.y / STAGE.height};
    engine.paint(*this);
    return _list;
}

void Batcher::dropAll() {
    _list.vertices.clear();
    _list.commands.clear();
    // It points into the commands just cleared.
    _open = nullptr;
}

// Earlier work is dropped only outside all pushes. Within one, a clip or mask could leave the
// stage uncovered, and a layer's beginning would be lost while its end was still to come.
void Batcher::picture(const Frame& frame, const Placement& placement) {
    // What lies under a page need not be drawn.
    if (_scopes.size() == 1 && hidesStage(frame, placement))
        dropAll();
    if (!frame.ink.empty())
        quad(frame.texture.get(), frame.uv, frame.ink, WHITE, placement);
}

// An upright area is moved to the stage here and cut to it, so only the alpha of its placement is
// passed on.
void Batcher::fill(const Rect& area, Rgba color, const Placement& placement) {
    // A veil is far larger than the stage; as two huge triangles it would be slow to rasterise in software.
    if (isUpright(placement.matrix))
        quad(nullptr, WHOLE_TEXTURE, placement.matrix.apply(area).intersected(STAGE), color,
             {{}, placement.alpha});
    else
        quad(nullptr, WHOLE_TEXTURE, area, color, placement);
}

void Batcher::text(const TextBlock& block, const Placement& placement) {
    // Lines out of sight are skipped before their glyphs are rendered.
    for (const TextLine& line : block.lines)
        if (!line.box.empty() && !isClippedAway(placement.matrix.apply(line.box)))
            textLine(line, block.color, placement);
}

void Batcher::textLine(const TextLine& line, Rgba color, Placement placement) {
    const double density = std::max(_density.x, _density.y);
    // The glyphs are kept in the line and rendered again only when the density changes, as it can
    // when the window is resized.
    if (line.glyphDensity != density) {
        line.glyphs =
            Texture::fromBitmap(platform().font.render(line.text, line.size * density, line.bold), false);
        line.glyphDensity = density;
    }
    const Rect area{0, 0, line.glyphs->width() / density, line.glyphs->height() / density};
    // The anchor shares out the spare width: a text 80 wide in a box 200 wide at x = 100, with
    // anchor 0.5, starts at 160.
    const Point corner = placement.matrix.apply(Point{
        line.box.x + (line.box.width - area.width) * line.anchor, line.box.centre().y - area.height / 2});
    // Glyphs stay sharp only when their pixels fall on the screen's.
    placement.matrix.tx = std::round(corner.x * _density.x) / _density.x;
    // At density 2, a corner at 10.3 is 20.6 real pixels, which rounds to 21 and gives 10.5.
    placement.matrix.ty = std::round(corner.y * _density.y) / _density.y;
    if (!area.empty())
        quad(line.glyphs.get(), WHOLE_TEXTURE, area, color, placement);
}

void Batcher::quad(const Texture* texture, const Rect& uv, const Rect& area, Rgba color,
                   const Placement& placement) {
    const Rgba shade = premultiplied(color, placement.alpha);
    if (shade.a == 0 || isClippedAway(placement.matrix.apply(area)))
        return;
    // Each quad has four vertices, so a quarter of their count is the new batch's first quad.
    // Adding a command may move the others in memory, which is why `_open` is taken from the new
    // one here and cleared wherever else one is added.
    if (!_open || _open->texture != texture) {
        const Batch batch{texture, _scopes.back().effects, _list.vertices.size() / 4};
        _open = &std::get<Batch>(_list.commands.emplace_back(batch));
    }
    ++_open->quadCount;
    if (texture) {
        // The batch keeps its strongest reduction, in texels to a real pixel: 2 to a stage pixel
        // at density 2 make 1.
        const Point texels{uv.width * texture->width(), uv.height * texture->height()};
        _open->reduction = std::max(_open->reduction, texelsToAPixel(texels, area, placement.matrix) /
                                                          std::min(_density.x, _density.y));
    }
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point at =
            placement.matrix.apply(Point{area.x + corner.x * area.width, area.y + corner.y * area.height});
        _list.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                                  static_cast<float>(uv.x + corner.x * uv.width),
                                  static_cast<float>(uv.y + corner.y * uv.height), shade});
    }
}

bool Batcher::isClippedAway(const Rect& stageArea) const {
    // Tells only of areas wholly outside; one that is partly inside is kept whole.
    return stageArea.intersected(_scopes.back().effects.clip.value_or(STAGE)).empty();
}

Batcher::Scope& Batcher::push() {
    _open = nullptr;
    // Inherits the effects but not the layer, which must end once, with the scope that began it.
    return _scopes.emplace_back(Scope{_scopes.back().effects});
}

void Batcher::pushClip(const Rect& stageArea) {
    auto& clip = push().effects.clip;
    // Can only narrow the clip around it.
    clip = stageArea.intersected(clip.value_or(STAGE));
}

void Batcher::pushMask(const Frame& mask, const Matrix& toStage) {
    pushClip(toStage.apply(mask.ink));
    // Goes from the stage back to the mask's own space, and from there to its texture. With empty
    // ink or no inverse there is no such map, and just the clip is set.
    if (const auto fromStage = toStage.inverted(); fromStage && !mask.ink.empty())
        _scopes.back().effects.mask = Mask{mask.texture.get(), fitting(mask.ink, mask.uv) * *fromStage};
}

void Batcher::pushFilter(const Filter& filter) {
    Scope& scope = push();
    if (const auto* colors = std::get_if<ColorMatrix>(&filter)) {
        // Colours need no layer: they join the scope's effects.
        scope.effects.colors = scope.effects.colors.value_or(ColorMatrix{}) * *colors;
        return;
    }
    // The filter waits in the scope, and `pop` writes it out after all that was drawn inside.
    scope.layer = EndLayer{.clip = scope.effects.clip};
    if (const auto* blur = std::get_if<Blur>(&filter))
        scope.layer->filter = *blur;
    else
        scope.layer->filter = std::get<Shadow>(filter);
    _list.commands.emplace_back(BeginLayer{});
}

void Batcher::pop() {
    _open = nullptr;
    if (_scopes.back().layer)
        _list.commands.emplace_back(*_scopes.back().layer);
    _scopes.pop_back();
}

} // namespace pimsy
