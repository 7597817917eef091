/*
 * Picks the ground's frame from a table of species. An empty species equals no entry, so it keeps
 * frame 0 like a species that is not listed.
 */
#include "game/objects/cage/LandObj.h"

#include "game/assets/Assets.h"

namespace pimsy {
namespace {

/// Every other species has the lawn of frame 0.
constexpr std::pair<Species, int> GROUNDS[] = {{A14, 1}, {C4, 2}, {C5, 2}, {C6, 2},  {C7, 2},
                                               {C1, 3},  {C2, 3}, {C3, 4}, {A15, 5}, {B7, 6}};

} // namespace

LandObj::LandObj() : MovieClip(Assets::getAtlas().clip("land")) {}

void LandObj::init(std::optional<Species> species) {
    setFrame(0);
    for (const auto& [dweller, ground] : GROUNDS)
        if (dweller == species)
            setFrame(ground);
}

} // namespace pimsy
