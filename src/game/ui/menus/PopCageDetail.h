#pragma once

#include "game/ui/menus/MenuParts.h"

namespace pimsy {

class Animal;
class LandObj;
class SkeletonFactory;

/// A preview of a cage with its animals, centred on its origin. It takes no touches.
class PopCageDetail : public Sprite {
public:
    explicit PopCageDetail(const SkeletonFactory& figures);

    void init(std::span<MyAnimalData* const> animals);

private:
    LandObj& _land;
    Animal& _father;
    Animal& _mother;
    Animal& _baby;
    MovieClip& _emptyMark;
};

} // namespace pimsy
