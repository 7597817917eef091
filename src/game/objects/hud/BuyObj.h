#pragma once

#include "engine/scene/MovieClip.h"
#include "game/manager/holdings/ItemCode.h"

namespace pimsy {

/// The wobbling marker that stands over a facility or a cage in the shop phase.
class BuyObj : public MovieClip {
public:
    explicit BuyObj(ItemCode type);

    /// Pops it up, unless there is nothing left to buy.
    void init();

    /// Follows the item's level, and hides at the top one.
    void update();
    void destroy();

    [[nodiscard]] ItemCode type() const { return _type; }

private:
    void wobble();

    ItemCode _type;
    int _turn = 0; ///< In steps of the wobble.
    int _direction = 1;
    Handles _moving;
};

} // namespace pimsy
