#pragma once

#include "bake/pictures/PictureCache.h"

namespace pimsy::bake {

/// Bakes every picture and figure under `sources` into `output`, touching only the files that change.
/// Gives the names that the game asks for and nobody has drawn.
[[nodiscard]] std::vector<std::string> bakeAll(const Path& sources, PictureCache& cache, const Path& output);

} // namespace pimsy::bake
