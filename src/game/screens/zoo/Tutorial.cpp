/*
 * Leads the player through a fixed list of steps, each of which may raise an alert, have an animal
 * order, and point the arrow at an object. begin() selects the first step, setTutorial() sets up
 * the present one, and completeTuto() moves on to the next. Between steps no object answers taps,
 * because completeTuto() disarms the queue and pointAt() arms a single object. The step number is
 * empty on ordinary days, which turns the other calls into no-ops.
 */
#include "game/screens/zoo/Tutorial.h"

#include "engine/tween/Tween.h"
#include "game/objects/actors/Cus.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/TableObj.h"
#include "game/objects/fixtures/Warehouse.h"
#include "game/objects/hud/Alert.h"
#include "game/screens/zoo/DayCycle.h"
#include "game/screens/zoo/DestinationQueue.h"
#include "game/screens/zoo/ZooMap.h"

namespace pimsy {
namespace {

enum class Target { Table, Cage, Warehouse, CleanerStand, LastVisitor, Teaser };

struct Step {
    Target target;
    int cage = 0; ///< The one pointed at, or else the one whose male orders or is named in the alert.
    ItemCode item = TOBJ1;
    std::optional<AlertKind> alert;
    double delay = 0; ///< Seconds without taps before the step is set up.
};

// The order matters: the first eight steps are pairs, in which a male orders from a table and the
// arrow then moves to his cage.
constexpr Step STEPS[] = {
    {Target::Table, 1, TOBJ1},
    {Target::Cage, 1},
    {Target::Table, 3, TOBJ5},
    {Target::Cage, 3},
    {Target::Table, 6, TOBJ6},
    {Target::Cage, 6},
    {Target::Table, 8, TOBJ7},
    {Target::Cage, 8},
    {.target = Target::Warehouse, .alert = AlertKind::BPack},
    {.target = Target::Table, .item = TOBJ7},
    {.target = Target::Warehouse, .alert = AlertKind::Pack},
    {.target = Target::CleanerStand, .cage = 1, .alert = AlertKind::Dirty, .delay = 5},
    {Target::Cage, 1},
    {Target::LastVisitor},
    {Target::Teaser},
};

/// The male of that cage, if the step names one and the player has not moved him.
Animal* maleOf(const Step& step, const ZooMap& map) {
    // Cage 0 stands for no cage, since cages are numbered from 1.
    if (step.cage == 0)
        return nullptr;
    Animal& male = map.cage(step.cage).getFather();
    return male.state == AnimalState::Absent ? nullptr : &male;
}

} // namespace

Tutorial::Tutorial(ZooMap& map, DayCycle& day, DestinationQueue& queue, Alert& alert)
    : _map(map), _day(day), _queue(queue), _alert(alert), _arrow(addAnimation(*this, "arrow", {})) {}

// The first step is selected but not set up; that takes a call to setTutorial().
void Tutorial::begin() {
    _tutoStep = 0;
    _day.suspendClock();
    _map.table(TOBJ7).consume();
    _map.table(TOBJ7).consume();
    _map.getWarehouse().consume();
}

void Tutorial::end() {
    _tutoStep.reset();
    _nextStep.reset();
    hideArrow();
}

void Tutorial::completeTuto() {
    if (!_tutoStep)
        return;
    _queue.disarm();
    hideArrow();
    // After the last step the number stays past the end of the list, so step() keeps a value until
    // end() is called.
    if (++*_tutoStep >= std::ssize(STEPS))
        return;
    // For the cleaner's step this leaves five seconds in which nothing on the map answers taps.
    if (const double delay = STEPS[*_tutoStep].delay; delay > 0)
        _nextStep = delayedCall(delay, [this] { setTutorial(); });
    else
        setTutorial();
}

void Tutorial::setTutorial() {
    // Dropping a pending call keeps a step that is set up directly from being set up again later.
    _nextStep.reset();
    // The steps after the last set nothing up.
    if (!_tutoStep || *_tutoStep >= std::ssize(STEPS))
        return;
    const Step& step = STEPS[*_tutoStep];
    Animal* const male = maleOf(step, _map);
    // An alert about a cage is left out when its male is absent, but the arrow is still placed.
    // Alerts without a cage carry no animal.
    if (step.alert && (male || step.cage == 0))
        _alert.init(*step.alert, male ? &male->data() : nullptr);

    switch (step.target) {
    case Target::Table:
        if (male)
            _map.cage(step.cage).orderAnimal(*male, step.item);
        return pointAt(_map.table(step.item), {12, -10});
    case Target::Cage:
        return pointAt(_map.cage(step.cage), {40, 10});
    case Target::Warehouse:
        return pointAt(_map.getWarehouse(), {50, -70});
    case Target::CleanerStand:
        return pointAt(_map.cleanerStand(), {13, -40});
    // No arrow is placed and nothing is armed here, so taps stay off during this step.
    case Target::LastVisitor:
        return _day.admitLastVisitor();
    case Target::Teaser:
        if (!_day.getVCus().empty())
            pointAt(*_day.getVCus().front(), {-5, -70});
        return;
    }
}

// The arrow is placed once, from the object's position at this moment, and does not follow an
// object that walks on.
void Tutorial::pointAt(MapObject& object, Point offset) {
    _arrow.moveTo(object.position() + offset);
    _arrow.setRunning(true);
    _queue.armOnly(object);
}

} // namespace pimsy
