/*
 * Shows the decoration that goes with a species and hides it for an empty cage. The species is
 * both the frame of the clip and the index into POSITIONS, so frames and positions must follow the
 * order of Species.
 */
#include "game/objects/cage/Deck.h"

#include "game/assets/Assets.h"

namespace pimsy {
namespace {

// clang-format off
constexpr std::array<Point, SPECIES_NUM> POSITIONS{{
    {115, 30}, {0, 20}, {100, 40}, {35, 10}, {110, -10}, {95, 10}, {-5, 56}, {-5, 56},
    {0, -5}, {-3, -5}, {68, 33}, {5, 0}, {105, -5}, {0, 0}, {20, -20},
    {0, 15}, {0, 10}, {-10, 10}, {70, 20}, {100, -10}, {50, -10}, {70, 0}, {10, 0},
    {0, 0}, {0, 0}, {105, 10}, {0, 0}, {70, 10}, {70, 15}, {85, -10},
}};
// clang-format on

} // namespace

Deck::Deck() : MovieClip(Assets::getAtlas().clip("deck")) {
    touchable = false;
}

void Deck::init(std::optional<Species> species) {
    visible = species.has_value();
    if (!species)
        return;
    setFrame(*species);
    moveTo(POSITIONS[*species]);
}

} // namespace pimsy
