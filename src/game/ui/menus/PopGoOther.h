#pragma once

#include "game/manager/holdings/ZooLimits.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Popup.h"
#include "game/ui/menus/MenuParts.h"

namespace pimsy {

/// Switches between the open zoos, and offers the locked ones unless the zoos are another player's.
class PopGoOther : public Popup {
public:
    explicit PopGoOther(GameScreen& screen);

    void init();

    /// Redraws the buttons from the number of zoos and the zoo on show.
    void update();

private:
    struct Entry : Sprite {
        explicit Entry(int zoo);

        MovieClip& button;
        TextField& price;
    };

    void choose(int zoo);

    GameScreen& _screen;
    std::array<Entry*, ZOO_NUM> _entries{};
    Button& _close;
};

} // namespace pimsy
