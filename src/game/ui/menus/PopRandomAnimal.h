#pragma once

#include "game/ui/GameScreen.h"
#include "game/ui/Popup.h"
#include "game/ui/menus/PopCageObj.h"

namespace pimsy {

/// Random adoption: one draw for gold or rubies, revealed after a short show and once it has been saved.
/// A draw that fails leads back to the choice.
class PopRandomAnimal : public Popup {
public:
    explicit PopRandomAnimal(GameScreen& screen);

    void init();

private:
    enum class Phase { Choosing, Drawing, Revealed };
    struct Offer;

    void enter(Phase phase, std::string text);
    void choose();
    void draw(const Offer& offer, int funds);
    void reveal();
    void closePop();

    GameScreen& _screen;
    MovieClip& _background;
    Button& _normal;
    Button& _special;
    MovieClip& _loading;
    MovieClip& _rewardIcon;
    PopCageObj& _reward;
    TextField& _text;
    Button& _close;
};

} // namespace pimsy
