/*
 * Shows a request bubble made of a background, whose frame is the patience stage, and an icon for
 * the item. `open` resets the stage, picks the icon and starts the pop-up tween.
 */
#include "game/objects/PopOrder.h"

#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"
#include "game/manager/SoundMgr.h"

namespace pimsy {
namespace {

// The position in this list is the icon's frame, so the order matters: `TOBJ4` stands after
// `TOBJ7` and gets frame 6, and `DRINK` gets 7.
constexpr std::array KINDS_BY_ICON{TOBJ1, TOBJ2, TOBJ3, TOBJ5, TOBJ6, TOBJ7, TOBJ4, DRINK};

} // namespace

PopOrder::PopOrder()
    : _background(add<MovieClip>(Assets::getAtlas().clip("cusPop"))),
      _icon(addAt<MovieClip>({-33, -35}, Assets::getAtlas().clip("cusPopIn"))) {
    _background.pivot = {_background.bounds().right(), _background.bounds().bottom()};
    touchable = false;
    init();
}

void PopOrder::init() {
    setBg(0);
    _icon.setFrame(0);
    visible = false;
}

void PopOrder::open(ItemCode kind) {
    setBg(0);
    setObj(kind);
    setScale(0.3);
    _popping = Tween(0.3, Ease::BackOut).scale(*this, 1).start();
    visible = true;
    playSound(Effect::Bubble);
}

void PopOrder::setObj(ItemCode kind) {
    if (const auto found = std::ranges::find(KINDS_BY_ICON, kind); found != KINDS_BY_ICON.end())
        _icon.setFrame(static_cast<int>(found - KINDS_BY_ICON.begin()));
}

} // namespace pimsy
