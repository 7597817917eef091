#pragma once

#include "game/ui/GameScreen.h"
#include "game/ui/Popup.h"
#include "game/ui/menus/MenuParts.h"

namespace pimsy {

/// The currency popup: one tab exchanges rubies for gold, the other leads to the offerwalls.
/// The counts change only by the server's answers.
class PopCharge : public Popup {
public:
    explicit PopCharge(GameScreen& screen);

    void init(ChargeTab tab);

private:
    void setData(ChargeTab tab);
    void switchTo(ChargeTab tab);
    void setBox(int offer);
    void openOfferwall(int banner);
    void confirm();
    void closePop();

    GameScreen& _screen;
    ChargeTab _type = ChargeTab::Gold;
    int _boxSelect = 0;

    Sprite& _goldPage;
    Sprite& _freePage;
    std::vector<MovieClip*> _boxes;
    std::vector<MovieClip*> _banners;
    MovieClip& _goldTab;
    MovieClip& _freeTab;
    Button& _ok;
    Button& _cancel;
};

} // namespace pimsy
