// What a visitor does at the cages and the stands.

#include "game/objects/actors/Cus.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/ZooScene.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/Stands.h"
#include "game/objects/hud/Alert.h"

namespace pimsy {
namespace {

// A roll below 100 decides what a visitor does at a cage.
constexpr int ROLLS = 100;
constexpr int PHOTO_THRESHOLD = 20;
constexpr int SNACK_THRESHOLD = 30;

constexpr int TUTORIAL_CAGE = 3;
constexpr double BABY_BONUS = 1.2;
constexpr double FOOD_SECONDS = 0.7;

/// The father if he is in sight, else the mother if she is.
const MyAnimalData* firstOnShow(const Cage& cage) {
    for (const Animal* parent : cage.parents())
        if (parent->visible)
            return &parent->data();
    return nullptr;
}

// Only visible parents count: a tip of 4 at level 2 adds 6, and with neither in sight the sum is
// 0.
int tips(const Cage& cage) {
    int sum = 0;
    for (const Animal* parent : cage.parents())
        if (parent->visible)
            sum += parent->data().getTip() + parent->data().level();
    return sum;
}

// The cast cuts off any fraction of the effect.
int goldOf(ItemCode item) {
    return static_cast<int>(ItemMgr::getInstance().effect(item, &ItemData::gold));
}

} // namespace

void Cus::visitCage() {
    const auto worthSeeing = [](const Animal* parent) {
        return parent->isCalm() || parent->state == AnimalState::Ordering;
    };
    // The look and the teasing are about the first parent on show.
    const MyAnimalData* const shown = firstOnShow(*_stop.cage);
    // The calm or ordering parent need not be the one on show. The null test also guards the
    // dereferences below.
    if (!shown || std::ranges::none_of(_stop.cage->parents(), worthSeeing))
        return checkDest();

    // The tutorial fixes the roll: 0, the lowest, at cage 3, and 100, one more than the highest
    // random roll, at the other cages.
    int roll = rng().below(ROLLS);
    if (_scene.tutoFlag()) {
        roll = _stop.cage->pos() == TUTORIAL_CAGE ? 0 : ROLLS;
        if (roll == 0)
            _scene.completeTuto();
    }

    // One roll is tested against rising limits. With no sign or milepost, 0 to 13 teases, 14 to 19
    // takes a picture, 20 to 29 asks for a snack, 30 to 49 looks and 50 to 99 walks on. Without
    // the snack item, 20 to 29 looks as well.
    if (roll < _teaseThreshold)
        trou(*shown);
    else if (roll < PHOTO_THRESHOLD)
        takePicture();
    else if (roll < SNACK_THRESHOLD && ItemMgr::getInstance().getItem(TOBJ4) > 0)
        waitFeed();
    else if (roll < _lookThreshold)
        look(*shown);
    else
        checkDest();
}

// The whole sum is paid at the start of the look. With tips of 13 and a baby, 15.6 is cut to 15,
// which makes 75 gold before the fence adds its own.
void Cus::look(const MyAnimalData& shown) {
    enter(CUS_LOOK, atCage("d"), "d");
    const Cage& cage = *_stop.cage;
    const bool hasBaby = shown.happy() >= HAPPY_MALE_BABY;
    const int tip = hasBaby ? static_cast<int>(tips(cage) * BABY_BONUS) : tips(cage);
    _scene.economy().incGold(LOOK_COST + tip + goldOf(cage.fence()));
}

// Tips count here without the baby bonus. The shutter handles are kept so that halt can clear
// them.
void Cus::takePicture() {
    const Cage& cage = *_stop.cage;
    enter(CUS_LOOK, atCage("pic"), "g");
    walkOnAfterwards();
    setChildIndex(_flash, cage.inUpperRow() ? 0 : children().size() - 1);
    _flash.setRunning(true);
    _scene.economy().incGold(PIC_COST + tips(cage) + goldOf(cage.fence()));
    for (const double seconds : {0.8, 2.0, 4.0})
        _shutters += delayedCall(seconds, [] { playSound(Effect::Shutter); });
}

// Being touchable lets somebody reach the visitor and end the teasing early through beWarned;
// otherwise update ends it after TRO_TIME.
void Cus::trou(const MyAnimalData& shown) {
    enter(CUS_TEASE, atCage("tro"), "h");
    touchable = true;
    playSound(Effect::Teasing);
    _scene.getAlert().init(AlertKind::Trouble, &shown);
}

// False tells the keeper that no work has begun, so she moves on at once.
bool Cus::act(Pimsy& pimsy) {
    act(&pimsy);
    return false;
}

// chkSendHand takes the snack out of the keeper's hand, so it is asked last, once the visitor is
// known to want one.
void Cus::act(Pimsy* keeper) {
    if (_state == CUS_TEASE)
        beWarned();
    else if (wantsSnack() && (!keeper || keeper->chkSendHand(TOBJ4)))
        earnFeed();
}

// Leaving CUS_TEASE stops the calls to incTrou, and a second act finds nothing to do.
void Cus::beWarned() {
    enter(CUS_BUSY, "bad", "b");
    walkOnAfterwards();
    _scene.economy().incDayExp(1);
    playSound(Effect::Annoyed);
}

void Cus::waitFeed() {
    openPop(TOBJ4);
    touchable = true;
}

// The visitor pays before it eats: pay poses it in CUS_BUSY, and the end of that animation starts
// the timed CUS_FEED.
void Cus::earnFeed() {
    touchable = false;
    pay(goldOf(TOBJ4), "snack");
    _figure.whenFinished([this] { giveFeed(); });
}

void Cus::giveFeed() {
    enter(CUS_FEED, atCage("feed"), "d");
}

// The dish leaves the stand now but is charged and paid for 0.7 seconds later. A visitor that
// flees in between pays nothing, since setEscape resets the hand-over. The lambda keeps its own
// copy of the name.
void Cus::waitFood() {
    enter(CUS_BUSY, "df", "d");
    const std::string dish = _scene.places().getFood().consume();
    _handOver = delayedCall(FOOD_SECONDS, [this, dish] { earnFood(dish); });
}

void Cus::earnFood(std::string_view dish) {
    Food& stand = _scene.places().getFood();
    stand.charge();
    pay(stand.price(), dish);
    walkOnAfterwards();
}

void Cus::waitDrink() {
    // It takes no taps: a drink comes only from the stand, once the keeper has refilled it.
    openPop(DRINK);
}

// Reached straight from onArrival or, after a wait, from update; both ask useFlag first.
void Cus::earnDrink() {
    Drink& stand = _scene.places().getDrink();
    stand.consume();
    pay(stand.price(), "drink");
    walkOnAfterwards();
}

void Cus::pay(int gold, std::string_view item) {
    hidePop();
    enter(CUS_BUSY, "good", "g", item);
    _scene.economy().incGold(gold);
    playSound(Effect::Payment);
}

void Cus::openPop(ItemCode order) {
    _order = order;
    _bubble.open(order);
    enter(CUS_WAIT, "df", "d");
}

// Only a tick that completes a stage changes anything. The angry looks go through setStyle,
// because enter would start the count again.
void Cus::losePatience() {
    constexpr int STAGE_TIME = WAIT_TIME / PopOrder::STAGES;
    if (++_counter % STAGE_TIME != 0)
        return;
    const int stage = _counter / STAGE_TIME;
    _bubble.setBg(stage);
    if (stage == 4)
        setStyle("ang1", "a1");
    else if (stage == 6)
        setStyle("ang2", "a2");
    if (stage < PopOrder::STAGES)
        return;

    // A visitor waiting for a snack is at a cage and has no stand to release.
    if (_stop.stand)
        _stop.stand->release();
    hidePop();
    enter(CUS_BUSY, "bad", "b");
    walkOnAfterwards();
    // The request is over, so the keeper need not come any more.
    _scene.removePimsyDest(*this);
    setChk(Mark::None);
    playSound(Effect::Annoyed);
}

} // namespace pimsy
