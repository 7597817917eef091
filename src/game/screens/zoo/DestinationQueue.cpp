/*
 * Queues tapped map objects and sends the keeper to them one at a time. A tap passes through
 * onTap() to the queue, and movePimsy() takes the front entry as the current destination. The
 * current one is held apart from the queue, and after each change the marks on the map are worked
 * out again from both.
 */
#include "game/screens/zoo/DestinationQueue.h"

#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/actors/Workers.h"
#include "game/objects/fixtures/Warehouse.h"
#include "game/screens/zoo/ZooMap.h"

namespace pimsy {

void DestinationQueue::clear() {
    _nowDest = nullptr;
    _pimsyPath.clear();
}

// The old handlers go first, or an object armed twice would answer one tap twice.
void DestinationQueue::armAll() {
    disarm();
    for (MapObject* object : _map.destinations())
        arm(*object);
}

void DestinationQueue::armOnly(MapObject& object) {
    disarm();
    arm(object);
}

void DestinationQueue::arm(MapObject& object) {
    _taps += object.on(TouchPhase::Ended, [this, &object] { onTap(object); });
}

// A runaway animal answers while it is resting. An empty warehouse calls the deliverer instead of
// the keeper, unless the deliverer is already visible.
void DestinationQueue::onTap(MapObject& object) {
    if (&object == &_map.getAnimal() && !_map.getAnimal().resting())
        return;
    if (&object != &_map.getWarehouse() || _map.getWarehouse().chkMount()) {
        orderMovePimsy(object);
    } else if (!_map.deliverer().visible) {
        _map.deliverer().checkDest();
        deliveryCalled.emit();
        playSound(Effect::Delivery);
    }
}

// An object is accepted once until it has been visited. With taps on A and then B, an idle keeper
// starts for A at once and B waits.
void DestinationQueue::orderMovePimsy(MapObject& object) {
    if (object.cell() == GATE_CELL || &object == _nowDest || isQueued(object))
        return;
    _pimsyPath.push_back(&object);
    playSound(Effect::Queued);
    if (!_nowDest)
        movePimsy();
    setPathChk();
}

void DestinationQueue::movePimsy() {
    Pimsy& keeper = _map.keeper();
    // With nothing queued, clearing _nowDest marks the keeper as idle, so that the next tap starts
    // her directly.
    if (_pimsyPath.empty()) {
        _nowDest = nullptr;
        keeper.setDest(nullptr, {});
    } else {
        _nowDest = _pimsyPath.front();
        _pimsyPath.pop_front();
        keeper.setDest(_nowDest, _map.findPath(keeper.cell(), _nowDest->cell()));
    }
    setPathChk();
}

void DestinationQueue::removePimsyDest(MapObject& object) {
    std::erase(_pimsyPath, &object);
    setPathChk();
}

void DestinationQueue::setPathChk() {
    for (MapObject* object : _map.destinations())
        object->setChk(object == _nowDest ? Mark::Current : isQueued(*object) ? Mark::Queued : Mark::None);
}

bool DestinationQueue::isQueued(const MapObject& object) const {
    return std::ranges::find(_pimsyPath, &object) != _pimsyPath.end();
}

} // namespace pimsy
