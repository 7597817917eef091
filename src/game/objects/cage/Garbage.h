#pragma once

#include "engine/scene/Sprite.h"
#include "game/manager/holdings/AnimalData.h"

namespace pimsy {

/// The pieces of garbage that lie in a cage.
class Garbage : public Sprite {
public:
    Garbage();

    void init(int count, std::optional<Species> species);
    void setGarbage(int count);
};

} // namespace pimsy
