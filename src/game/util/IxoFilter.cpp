/*
 * Gives a display object a filter from a fixed table and, for two kinds, an alpha too.
 */
#include "game/util/IxoFilter.h"

#include "engine/scene/DisplayObject.h"

namespace pimsy {

void IxoFilter::setFilter(Kind kind, DisplayObject& target) {
    // `Kind` indexes this table, so both must keep the same order.
    static const std::array<Filter, SILHOUETTE + 1> PRESETS{
        ColorMatrix{},
        Blur{},
        DEFAULT_DROP_SHADOW,
        DEFAULT_GLOW,
        ColorMatrix::invert(),
        ColorMatrix::saturation(-1),
        ColorMatrix::saturation(1),
        ColorMatrix::contrast(0.75),
        ColorMatrix::brightness(-0.25),
        ColorMatrix::hue(1),
        ColorMatrix::brightness(-1),
    };
    target.filter = PRESETS.at(kind);
    // Other kinds leave alpha alone, so a silhouette's 0.5 outlasts them.
    if (kind == IDENTITY)
        target.alpha = 1;
    else if (kind == SILHOUETTE)
        target.alpha = 0.5;
}

} // namespace pimsy
