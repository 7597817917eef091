#pragma once

#include "engine/scene/MovieClip.h"
#include "game/manager/holdings/AnimalData.h"

namespace pimsy {

/// Whether the species' cage is a pool.
[[nodiscard]] constexpr bool livesInSea(std::optional<Species> species) {
    return species >= C4;
}

/// A cage's ground.
class LandObj : public MovieClip {
public:
    LandObj();

    /// No species means an empty cage.
    void init(std::optional<Species> species);
};

} // namespace pimsy
