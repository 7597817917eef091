#pragma once

#include "bake/pictures/Figures.h"
#include "bake/pictures/PictureCache.h"

namespace pimsy::bake {

/// Writes NAME.skeleton.json, NAME.texture.json and NAME.png.
void writeSkeletonSet(const std::string& name, const FigureSet& set, PictureCache& cache, const Path& output);

} // namespace pimsy::bake
