/*
 * Shows a cage's garbage with a fixed set of pieces. The constructor adds one per entry of SPOTS
 * in that order, so a child's index is also its spot's, which init relies on.
 */
#include "game/objects/cage/Garbage.h"

#include "game/assets/Assets.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/objects/cage/LandObj.h"

namespace pimsy {
namespace {

struct Spot {
    Point position;
    int frame;
};

constexpr std::array<Spot, MAX_GARBAGE> SPOTS{{{{14, 28}, 1},
                                               {{142, 25}, 0},
                                               {{27, 50}, 0},
                                               {{124, 46}, 1},
                                               {{19, 75}, 1},
                                               {{58, 70}, 2},
                                               {{102, 80}, 2},
                                               {{139, 78}, 0}}};

/// In a pool the spots from this one on would lie behind the water, and are lifted.
constexpr std::size_t FIRST_LOW_SPOT = 4;
constexpr double SEA_LIFT = 40;

} // namespace

Garbage::Garbage() {
    for (const Spot& spot : SPOTS)
        addAt<Image>(spot.position, Assets::getAtlas().clip("gabage").at(spot.frame));
}

void Garbage::init(int count, std::optional<Species> species) {
    // Each height is taken from SPOTS afresh, so repeated calls do not add up: the spot at 75 lies
    // at 35 in a pool and returns to 75 on land.
    for (std::size_t i = FIRST_LOW_SPOT; i < SPOTS.size(); ++i)
        children()[i]->y = SPOTS[i].position.y - (livesInSea(species) ? SEA_LIFT : 0);
    setGarbage(count);
}

void Garbage::setGarbage(int count) {
    // A count of 3 shows the first three pieces, and zero or less shows none.
    for (DisplayObject* piece : children())
        piece->visible = count-- > 0;
}

} // namespace pimsy
