#pragma once

#include "game/ui/GameScreen.h"
#include "game/ui/Page.h"
#include "game/ui/menus/MenuParts.h"
#include "game/ui/menus/Settlement.h"

namespace pimsy {

/// The board that ends a day. Its OK leads to the shop phase.
class PopResult : public Page {
public:
    explicit PopResult(GameScreen& screen);

    /// Settles the day, saves it and shows the board.
    void init();

    /// Settles and saves the day of a player who leaves before the board.
    void settleUnseen() { settleAndSave(); }

    /// Hides the board at once, and nothing follows from it.
    void destroy();

private:
    /// The sum of one currency: a line for each zoo, a bonus and the total.
    struct Account : Sprite {
        explicit Account(int digits);
        void show(const std::array<int, ZOO_NUM>& amounts, int bonusAmount, int totalAmount);

        std::array<NumObj*, ZOO_NUM> lines{};
        NumObj& bonus;
        NumObj& total;
    };

    Settlement settleAndSave();
    void countUpBonus(const Settlement& day);
    void celebrateLevel();
    void armOk();
    void leave();

    GameScreen& _screen;
    Sprite& _board;
    Account& _gold;
    Account& _exp;
    MovieClip& _best;
    Button& _ok;
    MovieClip& _levelUp;
};

} // namespace pimsy
