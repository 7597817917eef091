/*
 * Paints each node's content with a single canvas call, or with none when an image has no picture.
 */
#include "engine/scene/Image.h"

#include "engine/render/Canvas.h"

namespace pimsy {

void Image::paintContent(Canvas& canvas, const Placement& placement) const {
    if (_picture)
        canvas.picture(*_picture, placement);
}

void Quad::paintContent(Canvas& canvas, const Placement& placement) const {
    canvas.fill(area, color, placement);
}

} // namespace pimsy
