#pragma once

#include "game/ui/GameScreen.h"
#include "game/ui/Popup.h"
#include "game/ui/menus/ShopSide.h"

namespace pimsy {

/// The upgrade shop: sells the next level of one facility, the keeper or a worker. After a purchase it stays
/// open until the save has been answered.
class PopShop : public Popup {
public:
    explicit PopShop(GameScreen& screen);

    void init(ItemCode code);

private:
    /// None at the top level.
    [[nodiscard]] std::optional<int> nextPrice() const;
    void buyItem();
    void chkBuyItem();
    void closePop();

    GameScreen& _screen;
    ItemCode _cate = FLOOR;
    bool _saving = false; ///< A level has been bought, and the map does not show it yet.

    Sprite& _card;
    ShopSide& _current;
    ShopSide& _next;
    TextField& _job;
    NumObj& _price;
    Button& _ok;
    Button& _cancel;
};

} // namespace pimsy
