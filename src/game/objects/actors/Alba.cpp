/*
 * Runs a member of staff who is tied to one item and one home cell. `init` sets up the day: it
 * drops what was pending, returns the worker home, and shows it only if the item is held. From
 * then on `Staff::update` drives it, with `whileIdle` looking for work and `setDest` turning a
 * destination into a route.
 */
#include "game/objects/actors/Alba.h"

#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/ZooScene.h"
#include "game/util/IxoUtil.h"

namespace pimsy {

Alba::Alba(ZooScene& scene, const SkeletonFactory& people, std::string_view armature, ItemCode item,
           Cell home)
    : Staff(scene, people, armature), _item(item), _home(home) {
    standAt(home);
    _figure.pose("default");
    visible = false;
}

void Alba::init() {
    const ItemMgr& items = ItemMgr::getInstance();
    halt();
    standAt(_home);
    dropWork();
    visible = items.getItem(_item) > 0;
    _speed = items.effect(_item, &ItemData::speed);
    // Needed before `setStyle`, which dresses the item bones with `_hand`.
    _hand = restingHand();
    setStyle("df");
}

void Alba::halt() {
    _pending.reset();
    _figure.stopWaiting();
}

void Alba::update() {
    if (visible)
        Staff::update();
}

void Alba::whileIdle() {
    // Also in the tick in which it has come back to its post, so that it sets off again at the next.
    if (looksForWork())
        checkDest();
}

void Alba::knockOff() {
    dropWork();
    setStyle("df");
}

int Alba::look() const {
    // Looks count from 1, so frame 0 gives look `i1`.
    return ItemMgr::getInstance().getCurrentFrm(_item) + 1;
}

void Alba::setStyle(std::string_view pose) {
    _figure.pose(pose);
    _figure.dress({"head1", "head2", "head3", "body1", "body2", "arm1", "arm2", "leg1", "leg2"},
                  numberedLook(look()));
    _figure.dress({"item1", "item2"}, _hand);
}

void Alba::setDest(MapObject* destination) {
    // Without a destination the route is empty, and no path is searched.
    setOff(destination, destination ? _scene.places().findPath(_cell, destination->cell()) : Route{});
}

Point Alba::spotIn(Cell cell, bool last) {
    // Beside the keeper's spot, not on it.
    return pointOf(cell) - Point{last ? 20.0 : 0.0, 0};
}

int Alba::cellsTo(const MapObject& object) const {
    return IxoUtil::getDistant(_cell.column, _cell.row, object.cell().column, object.cell().row);
}

} // namespace pimsy
