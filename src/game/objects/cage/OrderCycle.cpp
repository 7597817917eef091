/*
 * Lets one parent of a cage at a time wish for something. update chooses an idle parent, waits
 * _bTime ticks, opens its order and then counts its patience until losePatience gives up, unless
 * serve ends the order first. The phase is the animal's own state, so when other code changes that
 * state, chkBFlag has to release the animal.
 */
#include "game/objects/cage/OrderCycle.h"

#include "engine/Engine.h"
#include "game/objects/ZooScene.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Animal.h"
#include "game/objects/hud/Alert.h"

namespace pimsy {
namespace {

constexpr int ANGRY_STAGE = 6;
constexpr int SERVED_RELIEF = 8;
constexpr int GIVE_UP_STRESS = 12;

struct Wish {
    ItemCode item;
    AlertKind alert;
    Mood reaction;
};

/// The first stands for the food of every group.
constexpr std::array<Wish, 4> WISHES{{{TOBJ1, AlertKind::Hungry, Mood::Eat},
                                      {TOBJ5, AlertKind::Sick, Mood::Medic},
                                      {TOBJ6, AlertKind::Tissue, Mood::Tissue},
                                      {TOBJ7, AlertKind::Ball, Mood::Ball}}};

const Wish& wishFor(ItemCode item) {
    const auto found = std::ranges::find(WISHES, item, &Wish::item);
    // Only TOBJ1 is listed for food, so the other foods end up here and share its alert and
    // reaction.
    return found != WISHES.end() ? *found : WISHES.front();
}

} // namespace

void OrderCycle::init(double patienceSeconds) {
    // This is the time for one stage of the bubble, not for the whole wait.
    _pTime = static_cast<int>(patienceSeconds * FRAME_RATE) / PopOrder::STAGES;
    restart();
}

void OrderCycle::restart() {
    _activeAni = nullptr;
    _order.reset();
    _time = _proc = 0;
}

void OrderCycle::chkBFlag(const Animal& animal) {
    if (&animal == _activeAni)
        restart();
}

void OrderCycle::update() {
    if (!_activeAni)
        choose();
    if (!_activeAni)
        return;
    if (_activeAni->state == AnimalState::Chosen && ++_time == _bTime)
        orderAnimal(*_activeAni, drawOrder());
    else if (_activeAni->state == AnimalState::Ordering && ++_time == _pTime)
        losePatience();
}

void OrderCycle::choose() {
    const bool fatherIdle = _father.state == AnimalState::Idle;
    const bool motherIdle = _mother.state == AnimalState::Idle;
    if (!fatherIdle && !motherIdle)
        return;
    // Chance is drawn only when both are idle.
    _activeAni = fatherIdle && (!motherIdle || rng().chance(0.5)) ? &_father : &_mother;
    _activeAni->state = AnimalState::Chosen;
}

ItemCode OrderCycle::drawOrder() const {
    const ItemCode item = WISHES[rng().below(WISHES.size())].item;
    // Group A asks for TOBJ1, B for the next code and C for the one after.
    return item == TOBJ1 ? ItemCode{TOBJ1 + (_activeAni->data().group() - 'A')} : item;
}

void OrderCycle::orderAnimal(Animal& animal, ItemCode kind) {
    restart();
    _activeAni = &animal;
    _order = kind;
    animal.state = AnimalState::Ordering;
    animal.openPop(kind);
    _scene.getAlert().init(wishFor(kind).alert, &animal.data());
}

void OrderCycle::losePatience() {
    Animal& animal = *_activeAni;
    _time = 0;
    animal.getPopObj().setBg(++_proc);
    // The angry pose leaves the state at Ordering, so the remaining stages still run.
    if (_proc == ANGRY_STAGE)
        animal.act(Mood::Angry);
    if (_proc < PopOrder::STAGES)
        return;
    animal.hidePop();
    animal.setStress(GIVE_UP_STRESS);
    // The added stress may have made it faint, and the Bad reaction would then replace Fainted
    // with Reacting and bring it round.
    if (animal.state != AnimalState::Fainted)
        animal.act(Mood::Bad);
    restart();
}

std::optional<ItemCode> OrderCycle::serve(Pimsy& pimsy) {
    if (!_order || !pimsy.chkSendHand(*_order))
        return std::nullopt;
    // Copied because restart empties _order before the return.
    const ItemCode served = *_order;
    _activeAni->hidePop();
    _activeAni->act(wishFor(served).reaction);
    _activeAni->setStress(-SERVED_RELIEF);
    restart();
    // Set after restart has put _time back to 0, since update waits for the two to be equal. Four
    // active cages give a wait of 720 to 839 ticks, so each cage orders less often as more are in
    // use.
    _bTime = 180 * _scene.activeCageNum() + rng().below(120);
    return served;
}

} // namespace pimsy
