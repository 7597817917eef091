#pragma once

#include "game/ui/DragList.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Popup.h"
#include "game/ui/menus/PopCageDetail.h"
#include "game/ui/menus/PopCageObj.h"

namespace pimsy {

/// Cage arrangement: picks, from a strip of all owned animals, the male and female of one species that live
/// in a cage. The records change only on OK.
class PopCage : public Popup {
public:
    explicit PopCage(GameScreen& screen);

    /// Opens it for cage 1 to 9 of the current zoo.
    void init(int cage);

    /// Rebuilds the strip, both views and the selection from the records.
    void update();

private:
    [[nodiscard]] std::vector<MyAnimalData*> residents() const;
    [[nodiscard]] bool livesElsewhere(const MyAnimalData& animal) const;
    void armControls();
    void pick(const PopCageObj& cell);
    void select(std::vector<MyAnimalData*> animals);
    void confirm();
    void sellBaby();
    void closePop();

    GameScreen& _screen;
    int _cage = 1;
    std::vector<MyAnimalData*> _selection;

    PopCageDetail& _before;
    PopCageDetail& _after;
    Button& _ok;
    Button& _cancel;

    Sprite& _tray; ///< The lower panel.
    DragList& _strip;
    std::vector<PopCageObj*> _cells;
    Button& _empty;
    Button& _sellBaby;
};

} // namespace pimsy
