#pragma once

#include "game/ui/menus/MenuParts.h"

namespace pimsy {

/// One animal's card, centred on its origin: a cell of the cage strip, or the reward of an adoption.
class PopCageObj : public Sprite {
public:
    enum class Layout { Strip, Reward };

    explicit PopCageObj(Layout layout = Layout::Strip);

    /// Shows the card of that animal, with the mark of one that lives elsewhere if `inUse`.
    void init(int code, bool inUse);
    void active(bool selected) { _slot.setFrame(selected ? 1 : 0); }
    void destroy() { visible = false; }

    [[nodiscard]] bool checkSelect() const { return !_inUse.visible; }
    [[nodiscard]] int code() const { return _thumb.frame(); }

private:
    MovieClip& _slot;
    MovieClip& _thumb;
    MovieClip& _grade;
    TextField& _name;
    TextField& _level;
    MovieClip& _inUse;
};

} // namespace pimsy
