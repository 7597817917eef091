/*
 * Moves one runaway animal from cage to cage in a fixed ring until the keeper catches it.
 * escapeCage places it at its own cage and picks a direction; update then counts the rest and
 * starts each walk, and onArrival returns it to rest. The state decides which of these runs: while
 * it is being caught, neither the rest nor the walk goes on. The animal's record is only pointed
 * to, so it must outlive the escape.
 */
#include "game/objects/actors/EscapeAnimal.h"

#include "engine/Engine.h"
#include "game/objects/ZooScene.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Cage.h"

namespace pimsy {
namespace {

/// The cages round the zoo, clockwise.
constexpr std::array<int, CAGE_NUM> RING{1, 2, 3, 4, 9, 8, 7, 6, 5};

// The number must be in RING. Going back adds 8 instead of subtracting 1, which keeps the index
// from turning negative: from cage 1, (0 + 8) % 9 gives the last place, cage 5.
int nextCage(int number, bool clockwise) {
    const auto place = std::ranges::find(RING, number) - RING.begin();
    return RING[(place + (clockwise ? 1 : CAGE_NUM - 1)) % CAGE_NUM];
}

} // namespace

EscapeAnimal::EscapeAnimal(ZooScene& scene, const SkeletonFactory& animals) : Walker(scene, animals, {}) {
    addMarker({10, -15});
    _speed = 1;
    visible = false;
}

void EscapeAnimal::init() {
    visible = false;
    _data = nullptr;
    state = State::Resting;
    setChk(Mark::None);
}

// The record is set first, because home and setStyle read it.
void EscapeAnimal::escapeCage(const MyAnimalData& record) {
    visible = true;
    _data = &record;
    state = State::Resting;
    _cnt = 0;
    _dest = record.pos();
    _clockwise = !rng().chance(0.5);
    _figure.scaleX = _clockwise ? -1 : 1;
    _figure.build(record.getBone());
    setStyle("default");
    standAt(home().cell());
    moveTo(spotIn(_cell, true));
}

Cage& EscapeAnimal::home() const {
    return _scene.places().cage(_data->pos());
}

// The count grows only while resting, and moveOn clears it, so each rest lasts the full 210 ticks.
void EscapeAnimal::update() {
    if (resting() && ++_cnt == MOVE_TIME)
        moveOn();
    else if (state == State::Walking)
        move();
}

void EscapeAnimal::moveOn() {
    _cnt = 0;
    _dest = nextCage(_dest, _clockwise);
    state = State::Walking;
    walkTo(_scene.places().cage(_dest));
    setStyle("walk");
    setChk(Mark::None);
}

// Resting is tested first, since chkSendHand takes the tool out of her hand.
bool EscapeAnimal::act(Pimsy& pimsy) {
    if (!resting() || !pimsy.chkSendHand(TOBJ8))
        return false;
    pimsy.startWork(*this);
    return true;
}

Point EscapeAnimal::spotIn(Cell cell, bool) {
    return pointOf(cell) - Point{15, 0};
}

void EscapeAnimal::onStride() {
    // Animals are drawn walking to the left. A step that is all but vertical turns nobody round.
    if (std::abs(step().x) > 0.1)
        _figure.scaleX = step().x < 0 ? 1 : -1;
}

void EscapeAnimal::onArrival() {
    state = State::Resting;
    setStyle("default", 2);
}

void EscapeAnimal::setStyle(std::string_view animation, double timeScale) {
    _figure.pose(animation, {.fade = 0, .timeScale = timeScale});
    _figure.dressAnimal("b", genderLook(_data->isFemale()));
}

} // namespace pimsy
