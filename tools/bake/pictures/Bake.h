#pragma once

#include "bake/pictures/PictureCache.h"

namespace pimsy::bake {

/// Bakes every picture and figure under `sources` into `output`, touching only the files that change.
/// If the game asks for anything that is not drawn, it writes nothing and throws an `Error` that lists it
/// all.
void bakeAll(const Path& sources, PictureCache& cache, const Path& output);

} // namespace pimsy::bake
