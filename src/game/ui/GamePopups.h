#pragma once

#include "game/ui/PopPause.h"
#include "game/ui/menus/PopCage.h"
#include "game/ui/menus/PopCharge.h"
#include "game/ui/menus/PopGoOther.h"
#include "game/ui/menus/PopManage.h"
#include "game/ui/menus/PopRandomAnimal.h"
#include "game/ui/menus/PopResult.h"
#include "game/ui/menus/PopShop.h"

namespace pimsy {

/// The popups of the game screen, each above those before it.
class GamePopups : public Sprite {
public:
    explicit GamePopups(GameScreen& screen);

    /// Hides whichever are open, with whatever they have pending.
    void dismissAll();

    PopShop& shop;
    PopResult& result;
    PopCage& cage;
    PopManage& manage;
    PopRandomAnimal& adoption;
    PopGoOther& goOther;
    PopCharge& charge;
    PopPause& pause;
};

} // namespace pimsy
