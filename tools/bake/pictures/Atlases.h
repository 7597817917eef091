#pragma once

#include "bake/pictures/Frames.h"
#include "bake/pictures/PictureCache.h"

namespace pimsy::bake {

/// A frame as the game gets it.
struct RenderedFrame {
    FrameName name;
    Picture picture;
    Rect box;
};

[[nodiscard]] std::vector<RenderedFrame> renderFrames(const Frames& frames, PictureCache& cache);

/// Writes each atlas as a PNG and its XML frame list, and each loose picture as a PNG of its box.
void writeAtlases(std::vector<RenderedFrame> frames, PictureCache& cache, const Path& output);

} // namespace pimsy::bake
