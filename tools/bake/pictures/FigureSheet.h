#pragma once

#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/PictureCache.h"

namespace pimsy::bake {

/// What a contact sheet of figures shows. An outfit is a list such as "i2,g,item1=snack": a bare look is put
/// on every bone that has it.
struct FigureChoice {
    /// Sets or armatures.
    std::vector<std::string> figures;
    /// Each is "name" or "name:outfit". None means all.
    std::vector<std::string> animations;
    std::vector<std::string> outfits = {""};
    /// The moment that stands for an animation, from 0 to 1.
    double moment = 0.3;
    /// When above 0, each animation gets a row of this many moments instead.
    int strip = 0;
};

/// Posed by the game's own code.
[[nodiscard]] Bitmap figureSheet(const Path& sources, PictureCache& cache, const FigureChoice& choice,
                                 const SheetStyle& style);

} // namespace pimsy::bake
