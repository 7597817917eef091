/*
 * Sends the zoo's staff to their targets and has them work there. For the manager, the cleaner and
 * the deliverer, checkDest picks the next target from the current _destination, and onArrival
 * either starts the work or calls checkDest to move on. A target is chosen before the walk, so the
 * manager and the cleaner check again on arrival that the job is still there.
 */
#include "game/objects/actors/Workers.h"

#include "engine/tween/Tween.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/ZooScene.h"
#include "game/objects/actors/Cus.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/Warehouse.h"

#include <utility>

namespace pimsy {
namespace {

/// From the start of the manager's gesture to its effect.
constexpr double GESTURE_SECONDS = 0.5;

bool needsManager(const Cus& visitor) {
    return visitor.state() == CUS_TEASE || visitor.wantsSnack();
}

} // namespace

void Manager::init() {
    Alba::init();
    _carrying = false;
}

std::string Manager::restingHand() const {
    return ItemMgr::getInstance().getItem(TOBJ4) > 0 ? "snack" : "empty";
}

// The order of the tests matters. After a catch _destination is still the animal, so _carrying is
// tested first, or he would walk to getMPoint() instead of the cage. If the animal was no longer
// resting when he came, he goes to that point without a new search.
void Manager::checkDest() {
    const ZooPlaces& places = _scene.places();
    if (!_destination)
        findTask();
    else if (_destination == &places.getMPoint())
        goWith(restingHand(), nullptr);
    else if (_carrying)
        setDest(&places.getAnimal().home());
    else if (_destination == &places.getAnimal() || !findTask())
        goWith("empty", &places.getMPoint());
}

bool Manager::findTask() {
    if (checkAnimal()) {
        goWith("prison", &_scene.places().getAnimal());
        return true;
    }
    _visitor = checkCus();
    if (_visitor)
        goWith(_visitor->wantsSnack() ? "snack" : "empty", _visitor);
    return _visitor != nullptr;
}

// The flag is true while an escape may still happen: Cage::checkEscape needs it set and
// Cage::comebackHome sets it. So the animal counts only while the flag is false.
bool Manager::checkAnimal() const {
    return !_scene.getEscapeFlag() && _scene.places().getAnimal().resting();
}

Cus* Manager::checkCus() const {
    return nearest(_scene.getVCus(), needsManager);
}

void Manager::goWith(std::string hand, MapObject* destination) {
    _hand = std::move(hand);
    setDest(destination);
}

void Manager::onArrival() {
    EscapeAnimal& runaway = _scene.places().getAnimal();
    if (_destination == &runaway && runaway.resting()) {
        runaway.state = EscapeAnimal::State::BeingCaught;
        _carrying = true;
        const std::string animal = ItemMgr::getInstance().getItemName(carriedCode(runaway.data()));
        return gesture("give2", animal, [&runaway] { runaway.caught(); });
    }
    if (_destination == _visitor && needsManager(*_visitor)) {
        // A visitor who wanted a snack when he set off may only be teasing by now.
        if (!_visitor->wantsSnack())
            _hand = "empty";
        // The visitor is captured by value, since the pose may finish first and checkDest may then
        // change _visitor before the effect runs.
        return gesture("give", "empty", [visitor = _visitor] { visitor->act(nullptr); });
    }
    if (std::exchange(_carrying, false)) {
        // A cage takes back only the parent that is out of it.
        if (Animal* animal = runaway.home().escapee())
            runaway.home().comebackHome(*animal);
    }
    checkDest();
}

void Manager::gesture(std::string_view pose, std::string handAfter, std::function<void()> effect) {
    setStyle(pose);
    _hand = std::move(handAfter);
    _figure.whenFinished([this] { checkDest(); });
    _pending = delayedCall(GESTURE_SECONDS, std::move(effect));
}

void Cleaner::checkDest() {
    MapObject& post = _scene.places().getCPoint();
    if (_destination == &post)
        return setDest(nullptr);
    // A null _cage tells onArrival that the walk led to the post. With neither work nor a
    // destination, the cleaner is given no new target.
    _cage = checkCage();
    if (_cage)
        setDest(_cage);
    else if (_destination)
        setDest(&post);
}

Cage* Cleaner::checkCage() const {
    return nearest(_scene.places().getVCage(), &Cage::needsCleaning);
}

void Cleaner::onArrival() {
    if (!_cage || !_cage->needsCleaning())
        return checkDest();
    beginWork(claimCleaning(*_cage, ALBA2));
    setStyle(_cage->inUpperRow() ? "cb" : "cf");
}

// One trip takes _destination from null to the warehouse, then to getOPoint(), then back to null
// and out of sight.
void Deliverer::checkDest() {
    const ZooPlaces& places = _scene.places();
    if (!_destination) {
        visible = true;
        setDest(&places.getWarehouse());
    } else if (_destination == &places.getWarehouse()) {
        setDest(&places.getOPoint());
    } else {
        visible = false;
        setDest(nullptr);
    }
}

void Deliverer::waitOutside() {
    moveTo(pointOf(GATE_CELL));
    visible = false;
}

void Deliverer::onArrival() {
    Warehouse& warehouse = _scene.places().getWarehouse();
    if (_destination != &warehouse)
        return checkDest();
    beginWork(
        {.units = warehouse.max(), .period = CHARGE_TIME, .onUnit = [&warehouse] { warehouse.charge(); }});
    setStyle("throw");
}

std::string Clerk::restingHand() const {
    return "food" + std::to_string(ItemMgr::getInstance().getCurrentFrm(FOOD)) + "_";
}

void Clerk::give(int dish) {
    // With a current frame of 2, dish 3 gives "food2_3".
    _hand = restingHand() + std::to_string(dish);
    setStyle("give");
}

} // namespace pimsy
