#pragma once

#include "game/ui/DragList.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Popup.h"
#include "game/ui/menus/PopManageObj.h"

namespace pimsy {

/// Animal management: the player's species, one to a slot. It leads to adoption and to the questions that buy
/// a partner or a slot and release animals. A touch beside it closes it.
class PopManage : public Popup {
public:
    explicit PopManage(GameScreen& screen);

    void init();

    /// Rebuilds the rows from the records and the number of slots.
    void update();

private:
    void onRowTapped(const PopManageObj& row, Point position);
    void offerAdoption();
    void addSlot();
    void hide();

    GameScreen& _screen;
    int _used = 0;

    DragList& _list;
    std::vector<PopManageObj*> _rows;
    TextField& _count;
    Button& _buy;
    Button& _add;
};

} // namespace pimsy
