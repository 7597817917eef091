/*
 * Runs one enclosure: its pair's orders, garbage, stress, escapes and breeding. init fills it from
 * the animal records and the garbage count, and update then advances the orders on each call and
 * the slower checks every EVENT_TIME calls. act lets the keeper serve, clean or bring the runaway
 * back. The parents' states are shared with OrderCycle, so a parent that faints or escapes here is
 * reported through chkBFlag, which drops its order if it was the active one.
 */
#include "game/objects/cage/Cage.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/ZooScene.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Deck.h"
#include "game/objects/cage/Garbage.h"
#include "game/objects/cage/LandObj.h"
#include "game/objects/hud/Alert.h"

#include <cmath>

namespace pimsy {
namespace {

constexpr double DIGESTION_SECONDS = Cage::EVENT_TIME * FRAME_SECONDS;
constexpr double BREEDING_STEP = 1.5;
constexpr int HOMECOMING_EXP = 5;
constexpr int ESCAPE_MUSIC_LOOPS = 999;

// Relies on the three foods being neighbours in ItemCode, as OrderCycle::drawOrder does.
bool isFood(ItemCode item) {
    return item >= TOBJ1 && item <= TOBJ3;
}

} // namespace

Cage::Cage(ZooScene& scene, const SkeletonFactory& animals, int number, Cell cell)
    : MapObject(cell), _scene(scene), _pos(number), _bubbles(add<Sprite>()), _land(addAt<LandObj>({4, 10})),
      _backFence(addPiece("fence", {3, 0})), _garbage(add<Garbage>()), _deck(add<Deck>()),
      _father(addAt<Animal>({55, 0}, animals, _bubbles)), _mother(addAt<Animal>({120, 0}, animals, _bubbles)),
      _baby(addAt<Animal>({90, 0}, animals, _bubbles)), _water(addPiece("land2", {8, 64})),
      _frontFence(addPiece("fence", {3, 68})), _sideFence(addPiece("fence2")),
      _heart(addAnimation(*this, "babyHeart", {72, 55})), _arrow(addAnimation(*this, "arrow", {72, 10})),
      _orders(scene, _father, _mother), _birth(_heart.completed.connect([this] { showBaby(); })) {
    // The animals need this layer when they are built, so it is the first child and starts at the
    // back. Here it moves forward to the side fence's place.
    setChildIndex(_bubbles, childIndex(_sideFence));
    addMarker({130, 70});
    _baby.setScale(0.8);
    _water.touchable = true;
    _frontFence.visible = inUpperRow();
    _heart.loop = false;
}

void Cage::init() {
    _isEscape = isClean = true;
    _cnt = 0;
    _orders.init(ItemMgr::getInstance().effect(fence(), &ItemData::time));
    _heart.setRunning(false);
    hideArrow();
    setChk(Mark::None);

    for (Animal* animal : {&_father, &_mother, &_baby})
        animal->clear();
    std::optional<Species> species;
    // A visit has no day, and must leave the day's draws to the player's own zoo.
    Random& chance = _scene.friFlag() ? sideRng() : rng();
    for (MyAnimalData* record : AnimalMgr::getInstance().getAnimalByPos(_scene.currentZoo(), _pos)) {
        (record->isFemale() ? _mother : _father).init(*record, chance);
        // Both parents carry the same happiness, so the first record that reaches the mark shows
        // the baby and the second is passed over.
        if (!_baby.visible && record->happy() >= HAPPY_MALE_BABY)
            _baby.init(*record, chance, true);
        species = record->getCate();
    }
    furnish(species);
}

void Cage::furnish(std::optional<Species> species) {
    for (MovieClip* piece : {&_backFence, &_frontFence, &_sideFence})
        piece->setFrame(ItemMgr::getInstance().getCurrentFrm(fence()));
    _land.init(species);
    _garbage.init(gNum(), species);
    _deck.init(species);

    // The horse and the zebra stand behind their decoration.
    const bool deckInFront = species == A7 || species == A8;
    // The usual place is just above the garbage and behind the animals.
    setChildIndex(_deck, deckInFront ? childIndex(_frontFence) - 1 : childIndex(_garbage) + 1);

    _water.visible = livesInSea(species);
    _father.y = _mother.y = livesInSea(species) ? 90 : species == A13 ? 80 : 70;
    _baby.y = livesInSea(species) ? 95 : 85;
}

void Cage::halt() {
    _digesting.clear();
    _chaseMusic.reset();
    _heart.setRunning(false);
}

void Cage::update() {
    _orders.update();
    if (++_cnt < EVENT_TIME)
        return;
    _cnt = 0;
    // The number of pieces is the stress added: three pieces cost each calm parent 3 per check.
    // This runs before checkEscape, so a parent pushed over the line can escape in the same check,
    // while one that has just fainted is no longer calm and cannot.
    stressCalmParents(gNum());
    checkEscape();
    checkBreeding();
}

bool Cage::act(Pimsy& pimsy) {
    // Serving does not return, so one visit may both feed and start the cleaning; the result is
    // true only when cleaning starts. The zoo is captured now because this cage serves all the
    // zoos, and another may be on screen when the garbage falls due.
    if (const auto served = _orders.serve(pimsy); served && isFood(*served))
        _digesting += delayedCall(DIGESTION_SECONDS, [this, zoo = _scene.currentZoo()] { incGarbage(zoo); });

    if (needsCleaning() && pimsy.chkSendHand(CLEANER)) {
        pimsy.startWork(*this);
        return true;
    }
    if (Animal* animal = escapee(); animal && pimsy.chkSendHand(carriedCode(animal->data())))
        comebackHome(*animal);
    return false;
}

int Cage::gNum() const {
    return GarbageMgr::getInstance().getGarbage(_pos - 1);
}

// The count goes to the zoo where the animal was fed, but the pieces drawn follow gNum(), which is
// not told that zoo.
void Cage::incGarbage(int zoo) {
    GarbageMgr::getInstance().addGarbage(zoo, _pos - 1);
    _garbage.setGarbage(gNum());
}

void Cage::decGarbage() {
    GarbageMgr::getInstance().setGarbage(_pos - 1, std::max(gNum() - 1, 0));
    _garbage.setGarbage(gNum());
}

void Cage::stressCalmParents(double stress) {
    for (Animal* parent : parents()) {
        if (!parent->isCalm())
            continue;
        parent->setStress(stress);
        // A calm parent may be the Chosen one. If it faints, its turn must be dropped, or the
        // order cycle would wait on it and never choose the other.
        if (parent->state == AnimalState::Fainted)
            _orders.chkBFlag(*parent);
    }
}

void Cage::checkEscape() {
    // The draw comes last, so no random number is used while an escape is ruled out. Otherwise one
    // check in ten goes on.
    if (!_scene.getEscapeFlag() || !_isEscape || rng().below(10) != 0)
        return;
    // The father is tried first, and at most one parent leaves per check. Stress of exactly 70
    // permits neither escape nor breeding.
    for (Animal* parent : parents())
        if (parent->isCalm() && parent->stress() > DEAD_LINE)
            return escape(*parent);
}

void Cage::escape(Animal& animal) {
    animal.state = AnimalState::Escaped;
    animal.visible = false;
    _isEscape = false;
    _scene.escapeAnimal(animal.data());
    _scene.getAlert().destroy(); // An escape is announced over whatever the banner says.
    _scene.getAlert().init(AlertKind::Escape, &animal.data());
    _orders.chkBFlag(animal);

    SoundMgr& sound = SoundMgr::getInstance();
    sound.stopAll();
    sound.playMusic(BGM_ALARM, ESCAPE_MUSIC_LOOPS);
    sound.playSound(Effect::Escape);
    // Kept in a handle so that comebackHome and halt can drop the chase music if it has not
    // started yet.
    _chaseMusic = delayedCall(1, [&sound] { sound.playMusic(BGM_CHASE, ESCAPE_MUSIC_LOOPS); });
}

Animal* Cage::escapee() const {
    for (Animal* parent : parents())
        if (parent->state == AnimalState::Escaped)
            return parent;
    return nullptr;
}

void Cage::comebackHome(Animal& animal) {
    animal.state = AnimalState::Idle;
    animal.visible = true;
    // A stress of 81 falls by 40 to 41. Since stress is capped at 100, the result is always below
    // DEAD_LINE, so the animal cannot escape again straight away.
    animal.setStress(-std::floor(animal.stress() / 2));
    _scene.setEscapeFlag(true);
    _scene.economy().incDayExp(HOMECOMING_EXP);
    _chaseMusic.reset();
    switchMusic(BGM1);
    hideArrow();
}

void Cage::checkBreeding() {
    const auto content = [](const Animal* parent) {
        return parent->isCalm() && parent->stress() < DEAD_LINE;
    };
    // An absent parent is not calm, so a cage without a full pair stops here, before data() is
    // read. The happiness test also covers the time when the heart is still playing and the baby
    // is not yet visible.
    if (_baby.visible || !std::ranges::all_of(parents(), content) || _father.happy() >= HAPPY_MALE_BABY)
        return;

    double happy = _father.happy() + BREEDING_STEP;
    if (happy >= HAPPY_MALE_BABY) {
        // At the mark, half the draws set the pair back by the father's grade. The other half
        // bring a baby, whose sex is stored as the happiness value itself.
        if (rng().chance(0.5)) {
            happy -= _father.data().getGrade();
        } else {
            happy = rng().chance(0.5) ? HAPPY_MALE_BABY : HAPPY_FEMALE_BABY;
            _heart.setRunning(true);
        }
    }
    for (Animal* parent : parents())
        parent->setHappy(happy);
}

void Cage::showBaby() {
    _heart.setRunning(false);
    // The baby has no record of its own: init reads its sex from the father's happiness, which
    // checkBreeding wrote before the heart could finish.
    _baby.init(AnimalMgr::getInstance().getItem(_father.data().code()), rng(), true);
    _scene.getAlert().init(AlertKind::Baby, &_father.data());
    playSound(Effect::Birth);
}

} // namespace pimsy
