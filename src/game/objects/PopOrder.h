#pragma once

#include "engine/scene/MovieClip.h"
#include "engine/scene/Sprite.h"
#include "game/manager/holdings/ItemCode.h"

namespace pimsy {

/// The bubble in which an animal or a visitor asks for an item. It hangs above and to the left of its origin.
class PopOrder : public Sprite {
public:
    /// Patience runs out in this many stages.
    static constexpr int STAGES = 8;

    PopOrder();

    /// Hides it, back at its first stage and icon.
    void init();

    /// Pops it up with fresh patience.
    void open(ItemCode kind);
    void setBg(int stage) { _background.setFrame(stage); }

    /// An item that nobody can ask for leaves the icon as it is.
    void setObj(ItemCode kind);

private:
    MovieClip& _background;
    MovieClip& _icon;
    Handle _popping;
};

} // namespace pimsy
