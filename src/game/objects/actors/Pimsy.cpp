/*
 * Carries out the keeper's errands and keeps track of what she holds. On arrival the destination's
 * act decides what follows: if it returns true, work is under way and onWorkDone later asks the
 * scene to move her on; if false, the scene is asked at once. Both hands are slots in one array,
 * changed through replaceInHand while the game runs and drawn whenever setStyle is called.
 */
#include "game/objects/actors/Pimsy.h"

#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/ZooScene.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/Stock.h"

namespace pimsy {

Pimsy::Pimsy(ZooScene& scene, const SkeletonFactory& people) : Staff(scene, people, "pimsy") {
    standAt(HOME);
    _figure.pose("d");
}

// The hands are emptied before setStyle, which draws them. Dropping the work keeps an unfinished
// job from completing after the reset.
void Pimsy::init() {
    standAt(HOME);
    dropWork();
    _hands.fill(HAND_EMPTY);
    _speed = ItemMgr::getInstance().effect(PIMSY, &ItemData::speed);
    setStyle("df");
    _figure.dress({"face"}, "d");
}

void Pimsy::setStyle(std::string_view pose) {
    const ItemMgr& items = ItemMgr::getInstance();
    _figure.pose(pose);
    // Levels count from 0 and looks from 1.
    _figure.dress({"head1", "head2", "head3", "body", "body2", "arm1", "arm2", "leg1", "leg2"},
                  numberedLook(items.getCurrentFrm(PIMSY) + 1));
    _figure.dress({"item1"}, items.getItemName(_hands[0]));
    _figure.dress({"item2"}, items.getItemName(_hands[1]));
}

void Pimsy::onArrival() {
    if (!_destination->act(*this))
        _scene.movePimsy();
    _scene.completeTuto();
}

void Pimsy::onWorkDone() {
    _scene.movePimsy();
}

// One charge for each unit up to the stock's max. The lambda refers to the stock, which must
// outlive the work.
void Pimsy::startWork(Stock& emptyStock) {
    beginWork(
        {emptyStock.max(), workPeriod(PIMSY), Effect::Work, false, [&emptyStock] { emptyStock.charge(); }});
    setStyle("work");
}

void Pimsy::startWork(Cage& dirtyCage) {
    beginWork(claimCleaning(dirtyCage, CLEANER));

    // The two finer tools take both hands.
    const ItemMgr& items = ItemMgr::getInstance();
    // Levels 0 and 1 use one hand; from level 2 the tool is drawn in both.
    const bool twoHanded = items.getCurrentFrm(CLEANER) >= 2;
    setStyle(twoHanded ? "clean2" : "clean1");
    _figure.dress({"clean1"}, items.getItemName(CLEANER));
    if (twoHanded)
        _figure.dress({"clean2"}, items.getItemName(CLEANER));
}

// A single unit of 60 ticks, so the effect comes once, at the end. The new state stops the animal
// from walking off meanwhile.
void Pimsy::startWork(EscapeAnimal& runaway) {
    runaway.state = EscapeAnimal::State::BeingCaught;
    beginWork({1, CATCH_TIME, Effect::Work, true, [this, &runaway] {
                   takeHand(carriedCode(runaway.data())); // The catching tool has left a hand free.
                   runaway.caught();
                   runaway.home().showArrow();
               }});
    setStyle("work");
}

void Pimsy::celebrate() {
    dropWork();
    setStyle("good");
    _figure.dress({"face"}, "g");
    playSound(C_PIMSY_LAUGH);
}

// Changes only the first match, left before right, so of two equal things one stays.
bool Pimsy::replaceInHand(int held, int replacement) {
    const auto hand = std::ranges::find(_hands, held);
    if (hand == _hands.end())
        return false;
    *hand = replacement;
    return true;
}

bool Pimsy::takeHand(int code) {
    return replaceInHand(HAND_EMPTY, code);
}

// Experience and sound come only after something has really left a hand.
bool Pimsy::chkSendHand(int code) {
    if (!replaceInHand(code, HAND_EMPTY))
        return false;
    _scene.economy().incDayExp(1);
    playSound(Effect::HandOver);
    return true;
}

void Pimsy::returnHandAll() {
    playSound(Effect::Trash);
    std::ranges::replace_if(_hands, std::not_fn(isCarriedAnimal), HAND_EMPTY);
}

} // namespace pimsy
