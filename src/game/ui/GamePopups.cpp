/*
 * Creates the game screen's popups as its children and closes them together.
 */
#include "game/ui/GamePopups.h"

namespace pimsy {

GamePopups::GamePopups(GameScreen& screen)
    : shop(add<PopShop>(screen)), result(add<PopResult>(screen)), cage(add<PopCage>(screen)),
      manage(add<PopManage>(screen)), adoption(add<PopRandomAnimal>(screen)),
      goOther(add<PopGoOther>(screen)), charge(add<PopCharge>(screen)), pause(add<PopPause>(screen)) {}

void GamePopups::dismissAll() {
    // The result popup closes through its own destroy(), and just when it is showing; the others
    // are dismissed whether open or not.
    if (result.visible)
        result.destroy();
    for (Popup* popup :
         std::initializer_list<Popup*>{&shop, &cage, &manage, &adoption, &goOther, &charge, &pause})
        popup->dismiss();
}

} // namespace pimsy
