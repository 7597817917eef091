/*
 * Shows one animal and turns each mood into a pose, a face, a state and a sound. init binds the
 * record, so it has to come before act, setStress or openPop, which read _data. A mood that leads
 * to Reacting ends in calmDown once the figure's animation finishes, while setStress itself calls
 * act for the faint. Stress and happiness keep their fractions here and reach the record cut to
 * whole numbers.
 */
#include "game/objects/cage/Animal.h"

#include "engine/Engine.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/MapObject.h"

#include <cmath>
#include <utility>

namespace pimsy {
namespace {

constexpr double CALM_SPEED = 0.4;

/// The pair of voices of each species; some share one.
// clang-format off
constexpr std::array<int, SPECIES_NUM> VOICE_PAIR{
    0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 12, 12,
    13, 14, 15, 16, 17, 9, 9, 9,
    18, 19, 20, 21, 22, 23, 24};
// clang-format on

Effect voice(Species species, bool pleased) {
    // Each pair takes two neighbouring effects, the pleased one first: pair 6 gives FirstVoice +
    // 12 when pleased and + 13 when not.
    return Effect{static_cast<int>(Effect::FirstVoice) + 2 * VOICE_PAIR[species] + (pleased ? 0 : 1)};
}

// An empty state leaves the animal's state as it is, and an empty sound plays nothing.
struct Acting {
    std::string_view animation;
    std::string_view face;
    std::optional<AnimalState> state;
    std::optional<Effect> sound;
};

Acting acting(Mood mood, Species species) {
    using enum AnimalState;
    // The rows follow the order of Mood, which is the index. Angry has no state on purpose of the
    // lookup in act: the animal stays Ordering, so OrderCycle goes on counting its patience.
    const std::array<Acting, 7> byMood{{
        {"angry", "b"},
        {"result", "g", Reacting, Effect::Cure},
        {"result", "g", Reacting, voice(species, true)},
        {"ball", "g", Reacting, voice(species, true)},
        {"eat", "g", Reacting, Effect::Eat},
        {"result", "b", Reacting, voice(species, false)},
        {"die", "k", Fainted, Effect::Faint},
    }};
    return byMood.at(static_cast<std::size_t>(mood));
}

} // namespace

Animal::Animal(const SkeletonFactory& factory, Sprite& overhead)
    : _figure(add<Figure>(factory)), _bar(addAt<MiniBar>({-15, 0})),
      _illness(addAnimation(*this, "sick", {-30, 0})), _medicine(addAnimation(*this, "medic", {-25, 0})),
      _bubble(overhead.add<PopOrder>()) {
    visible = false;
}

void Animal::init(MyAnimalData& record, Random& chance, bool asBaby) {
    clear();
    visible = true;
    state = AnimalState::Idle;
    _data = &record;
    _happy = record.happy();
    _gender = genderLook(asBaby ? record.happy() != HAPPY_MALE_BABY : record.isFemale());
    if (asBaby) {
        _bar.visible = false; // The record, and so the stress, is its parent's.
    } else {
        // A stored 100 starts again at 50. Left at 100, it would make setStress below act out the
        // faint at once.
        _stress = record.stress() >= MAX_STRESS ? record.stress() / 2 : record.stress();
        setStress();
    }

    if (std::exchange(_oldCode, record.code()) != record.code())
        _figure.build(record.getBone());
    // With the fade that the data gives: the overlays are placed all the same by the calm pose, since a
    // figure is measured as if its fade were over.
    _figure.pose("default", {.timeScale = CALM_SPEED + chance.next() * 0.2});
    _figure.dressAnimal("d", _gender);
    // Needs the figure built and posed, because the offsets come from its height.
    placeOverlays();
}

void Animal::clear() {
    visible = false;
    state = AnimalState::Absent;
    // Otherwise a reaction still waiting for its end could call calmDown and make an absent animal
    // idle.
    _figure.stopWaiting();
    _bubble.init();
    _illness.setRunning(false);
    _medicine.setRunning(false);
}

void Animal::placeOverlays() {
    // The feet are at y = 0 and up is negative. A height of 72.4 gives top = -73, so the bar lies
    // at -78, or at -48 for A13.
    const double top = std::floor(-_figure.height());
    const double lower = _data->getCate() == A13 ? 30 : _data->getCate() == C6 ? 20 : 0;
    _bar.y = top - 5 + lower;
    _bubbleOffset = {37, top + 30 + lower};
    _illness.y = _medicine.y = top - 5;
}

void Animal::setStyle(std::string_view animation, std::string_view face, double timeScale) {
    _figure.pose(animation, {.timeScale = timeScale});
    _figure.dressAnimal(face, _gender);
}

void Animal::act(Mood mood) {
    const Acting how = acting(mood, _data->getCate());
    state = how.state.value_or(state);
    setStyle(how.animation, how.face);
    if (mood == Mood::Medic || mood == Mood::Bad)
        _illness.setRunning(false);
    if (mood == Mood::Medic)
        _medicine.setRunning(true);
    if (how.sound)
        playSound(*how.sound);
    if (how.state == AnimalState::Reacting)
        _figure.whenFinished([this] { calmDown(); });
}

void Animal::calmDown() {
    state = AnimalState::Idle;
    _medicine.setRunning(false);
    setStyle("default", "d", CALM_SPEED);
}

void Animal::setStress(double delta) {
    // The fraction must survive here, since teasing adds only 0.05 a tick: 69.95 is recorded as 69
    // but still counts as 69.95 for the next step.
    _stress = std::clamp<double>(_stress + delta, 0, MAX_STRESS);
    _data->setStress(static_cast<int>(_stress));
    _bar.setBar(_stress / MAX_STRESS);
    _bar.visible = _stress < MAX_STRESS;
    if (_stress >= MAX_STRESS)
        act(Mood::Die);
}

void Animal::setHappy(double happy) {
    _happy = happy;
    _data->setHappy(static_cast<int>(happy));
}

void Animal::openPop(ItemCode kind) {
    // The bubble belongs to the overhead layer and does not move with the animal, so its place is
    // worked out at each opening.
    _bubble.moveTo(position() + _bubbleOffset);
    _bubble.open(kind);
    if (kind != TOBJ5)
        return;
    _illness.setRunning(true);
    setStyle("default", "k");
}

} // namespace pimsy
