#pragma once

#include "game/manager/holdings/ItemCode.h"
#include "game/ui/menus/MenuParts.h"

namespace pimsy {

/// One half of the upgrade shop: an item's picture, level and effects, now or after the purchase.
class ShopSide : public Sprite {
public:
    enum Step { CURRENT, NEXT };

    explicit ShopSide(Step step);

    /// Only the empty plate shows for a level that the item does not have.
    void init(ItemCode code);

private:
    struct EffectRow : Sprite {
        EffectRow();

        MovieClip& icon;
        TextField& value;
    };

    void setEff(ItemCode code, int level);

    Step _step;
    Sprite& _details;
    MovieClip& _picture;
    NumObj& _level;
    std::array<EffectRow*, 2> _rows;
};

} // namespace pimsy
