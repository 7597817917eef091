#pragma once

#include "engine/scene/MovieClip.h"
#include "game/manager/holdings/AnimalData.h"

namespace pimsy {

/// The decoration that a species brings to its cage.
class Deck : public MovieClip {
public:
    Deck();

    /// Hidden for no species.
    void init(std::optional<Species> species);
};

} // namespace pimsy
