/*
 * Pops the marker up, rocks it on every frame and picks its picture from the item's level. `init`
 * starts the motion and calls `update`, which may end it again through `destroy`. Once hidden, the
 * marker needs `init` to return, since `update` doesn't show it.
 */
#include "game/objects/hud/BuyObj.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"
#include "game/manager/holdings/ItemMgr.h"

namespace pimsy {
namespace {

enum MarkerFrame { BUILD, UPGRADE, ARRANGE };

constexpr double WOBBLE_STEP = 0.05;
constexpr int WOBBLE_STEPS = 3;

} // namespace

BuyObj::BuyObj(ItemCode type) : MovieClip(Assets::getAtlas().clip("buy_mc")), _type(type) {
    centrePivot();
    visible = false;
}

void BuyObj::init() {
    destroy();
    visible = true;
    _turn = 0;
    _direction = 1;
    rotation = alpha = 0;
    setScale(0.5);
    _moving += Tween(0.3, Ease::BackOut).scale(*this, 1).to(alpha, 1).start();
    _moving += engine().enterFrame.connect([this] { wobble(); });
    // Comes last, so that `destroy` also clears the motion just started when the item is at its
    // top level.
    update();
}

void BuyObj::update() {
    const ItemMgr& items = ItemMgr::getInstance();
    // Relies on the order of `ItemCode`: codes from `CAGE1` up get the same frame whatever their
    // level.
    if (_type >= CAGE1)
        setFrame(ARRANGE);
    else if (items.getItem(_type) < items.getMaxLv(_type))
        setFrame(items.getItem(_type) == 0 ? BUILD : UPGRADE);
    else
        destroy();
}

void BuyObj::destroy() {
    visible = false;
    _moving.clear();
}

void BuyObj::wobble() {
    _turn += _direction;
    // Turns back at either end: 0, 1, 2, 3, 2, 1, 0, -1, -2, -3, -2 and so on, a rotation between
    // -0.15 and 0.15.
    if (std::abs(_turn) == WOBBLE_STEPS)
        _direction = -_direction;
    rotation = _turn * WOBBLE_STEP;
}

} // namespace pimsy
