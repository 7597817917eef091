/*
 * Draws a cage from a list of animals, reusing three fixed figures that `init` hides first and
 * then shows as needed.
 */
#include "game/ui/menus/PopCageDetail.h"

#include "engine/Engine.h"
#include "game/manager/holdings/AnimalData.h"
#include "game/objects/cage/Animal.h"
#include "game/objects/cage/LandObj.h"

namespace pimsy {

PopCageDetail::PopCageDetail(const SkeletonFactory& figures)
    : _land(addAt<LandObj>({-81, -30})), _father(addAt<Animal>({-36, 30}, figures, *this)),
      _mother(addAt<Animal>({36, 30}, figures, *this)), _baby(addAt<Animal>({0, 45}, figures, *this)),
      _emptyMark(addPicture(*this, {}, Assets::getAtlas(), "empty")) {
    touchable = false;
    _baby.setScale(0.8);
}

void PopCageDetail::init(std::span<MyAnimalData* const> animals) {
    _father.visible = _mother.visible = _baby.visible = false;
    std::optional<Species> species;
    for (MyAnimalData* animal : animals) {
        Animal& parent = animal->isFemale() ? _mother : _father;
        parent.init(*animal, sideRng());
        parent.visible = true;
        // One baby at most is shown, made from the first animal in the list that is happy enough.
        if (animal->happy() >= HAPPY_MALE_BABY && !_baby.visible) {
            _baby.init(*animal, sideRng(), true);
            _baby.visible = true;
        }
        species = animal->getCate();
    }
    // With no animals `species` is still empty, and the land is set up without one.
    _land.init(species);
    _emptyMark.visible = animals.empty();
}

} // namespace pimsy
