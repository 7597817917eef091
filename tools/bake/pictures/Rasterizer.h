#pragma once

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Pixels.h"

namespace pimsy::bake {

/// Hides every font but the game's own from this process, so that a bake is the same on every machine.
void useGameFont();

/// Changes whenever the same drawing could come out differently: with the fonts or the SVG library.
[[nodiscard]] std::string rasterizerVersion();

/// The part of the drawing inside `area`, at `scale` pixels to a stage pixel.
[[nodiscard]] Bitmap rasterize(const Drawing& drawing, const Rect& area, double scale);

/// All the drawing's ink, at the atlases' density.
[[nodiscard]] Picture rasterizeInk(const Drawing& drawing);

} // namespace pimsy::bake
