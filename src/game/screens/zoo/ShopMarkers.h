#pragma once

#include "engine/scene/Sprite.h"
#include "game/manager/holdings/ItemCode.h"

namespace pimsy {

class BuyObj;

/// The purchase markers of the shop phase, one for each item code.
class ShopMarkers : public Sprite {
public:
    ShopMarkers();

    /// A touch has ended on a marker.
    Signal<ItemCode> tapped;

    [[nodiscard]] static Point positionOf(ItemCode code);

    void show();
    void update();
    void hide();

private:
    std::vector<BuyObj*> _vBuyItem;
    Handles _listening;
};

} // namespace pimsy
