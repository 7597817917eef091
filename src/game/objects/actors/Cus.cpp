// A visitor's way through the zoo. What it does at each stop is in CusStops.cpp.

#include "game/objects/actors/Cus.h"

#include "engine/Engine.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/ZooScene.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/Stands.h"

namespace pimsy {
namespace {

constexpr double WALK_SPEED = 3;
constexpr double FLEE_SPEED = 5;
constexpr double STAND_CHANCE = 0.35;
constexpr int LOOKS = 4;

// Out of 100, without a sign or a milepost.
constexpr int TEASE_THRESHOLD = 14;
constexpr int LOOK_THRESHOLD = 50;

} // namespace

Cus::Cus(ZooScene& scene, const SkeletonFactory& people)
    : Walker(scene, people, {3, -35}), _bubble(addAt<PopOrder>({55, -40})),
      _flash(addAnimation(*this, "light", {-50, -80}, FRAME_RATE)) {
    addMarker({5, -20});
    _flash.loop = false;
    _figure.build("cus");
    _figure.pose("d");
    visible = false;
}

void Cus::init() {
    const ItemMgr& items = ItemMgr::getInstance();
    // A sign's effect replaces the 14 outright, while a milepost's effect is added to the 50, so
    // that an effect of 10 gives 60. Both are read once here, and a later change counts only from
    // the next init.
    _teaseThreshold =
        items.getItem(SIGN) > 0 ? static_cast<int>(items.effect(SIGN, &ItemData::etc)) : TEASE_THRESHOLD;
    _lookThreshold = LOOK_THRESHOLD + static_cast<int>(items.effect(MILEPOST, &ItemData::etc));
    _state = CUS_WALK;
    standAt(GATE_CELL);
    setChk(Mark::None);
}

// The shutter handles are cleared only here; destroy and setEscape leave them alone.
void Cus::halt() {
    destroy();
    _shutters.clear();
}

// The pending animation callback and the hand-over are cancelled, because either would set a
// hidden visitor going again.
void Cus::destroy() {
    _figure.stopWaiting();
    _handOver.reset();
    _flash.setRunning(false);
    hidePop();
    visible = false;
}

// The order matters: checkDest takes a stop from the new tour and starts the walk, which reads the
// cell, the speed and the looks. The last setStyle puts on the new hair and clothes even if
// onStride found the pose unchanged.
void Cus::come() {
    _speed = WALK_SPEED;
    standAt(GATE_CELL);
    _hair = 1 + rng().below(LOOKS);
    _clothes = 1 + rng().below(LOOKS);
    setFullPath();
    checkDest();
    setStyle(facing("w"), "d");
    visible = true;
}

// Stops are taken from the back, so as listed the visit runs 1, 2, 3, 4, food, 9, drink, 8, 7, 6,
// 5. One visit in two, on average, is reversed and starts at cage 5.
void Cus::setFullPath() {
    const ZooPlaces& places = _scene.places();
    const auto cage = [&places](int number) { return Stop{.cage = &places.cage(number)}; };
    const Stop food{.stand = &places.getFood()};
    const Stop drink{.stand = &places.getDrink()};
    _tour = {cage(5), cage(6), cage(7), cage(8), drink, cage(9), food, cage(4), cage(3), cage(2), cage(1)};
    if (!rng().chance(0.5))
        std::ranges::reverse(_tour);
}

void Cus::checkDest() {
    _state = CUS_WALK;
    touchable = false;
    _flash.setRunning(false);
    // A failed roll passes the stand over without calling checkUse. A cage ends the loop at once,
    // and so does the empty stop of a used-up tour, which leads to the way out.
    do {
        _stop = _tour.empty() ? Stop{} : _tour.back();
        if (!_tour.empty())
            _tour.pop_back();
    } while (_stop.stand && !(rng().chance(STAND_CHANCE) && _stop.stand->checkUse()));

    if (_stop.cage)
        walkTo(*_stop.cage);
    else if (_stop.stand)
        walkTo(*_stop.stand);
    else
        walkTo(_scene.places().getOPoint());
}

// The stand is released before the stop is cleared. State and speed are set before follow, which
// works out the step from the speed and lets onStride pick the running pose by the state. With the
// stop empty, onArrival takes the end of the run for the end of the visit.
void Cus::setEscape() {
    if (_stop.stand)
        _stop.stand->release();
    _figure.stopWaiting();
    _handOver.reset();
    _flash.setRunning(false);
    hidePop();
    touchable = false;
    _state = CUS_FLEE;
    _speed = FLEE_SPEED;
    _stop = {};

    // Until its first stop its cell is still the gate's, however far it has come.
    const ZooPlaces& places = _scene.places();
    follow(places.getOPoint(), places.findPath(_cell == GATE_CELL ? heading() : _cell, GATE_CELL));
    _scene.removePimsyDest(*this);
    setChk(Mark::None);
}

void Cus::update() {
    switch (_state) {
    case CUS_WALK:
    case CUS_FLEE:
        move();
        break;
    case CUS_LOOK:
    case CUS_FEED:
        // The counter starts at 0 in enter, so both states end on their 210th tick.
        if (++_counter == (_state == CUS_LOOK ? LOOK_TIME : FEED_TIME))
            checkDest();
        break;
    case CUS_TEASE:
        // This runs on each tick of the teasing, up to 390 times if nobody comes to stop it.
        _stop.cage->incTrou();
        if (++_counter == TRO_TIME) {
            _scene.removePimsyDest(*this);
            setChk(Mark::None);
            checkDest();
        }
        break;
    case CUS_WAIT:
        // The stand is asked before patience is counted, so a refill in time for the very last
        // tick still serves the visitor.
        if (_order == DRINK && _scene.places().getDrink().useFlag())
            return earnDrink();
        losePatience();
        break;
    case CUS_BUSY:
        break;
    }
    if (visible && _state != CUS_FLEE && !_scene.getEscapeFlag())
        setEscape();
}

// Cells on the way are aimed at exactly. Only the last one is scattered, by up to 19 pixels to
// either side and up to 4 upward.
Point Cus::spotIn(Cell cell, bool last) {
    if (!last)
        return pointOf(cell);
    // So that visitors stand spread about a stop.
    const int aside = rng().below(20);
    const int up = rng().below(5);
    return pointOf(cell) + Point{rng().chance(0.5) ? 1.0 * aside : -1.0 * aside, -1.0 * up};
}

// Restyles only when the pose changes, so a new leg with the same facing leaves the running
// animation alone.
void Cus::onStride() {
    const bool fleeing = _state == CUS_FLEE;
    if (const std::string pose = facing(fleeing ? "run" : "w"); !_figure.hasPose(pose))
        setStyle(pose, fleeing ? "r" : "d");
}

// An empty stop means the way out, whether the tour is used up or the visitor has fled.
void Cus::onArrival() {
    const ZooPlaces& places = _scene.places();
    if (_stop.cage)
        visitCage();
    else if (!_stop.stand)
        _scene.outCus(*this);
    else if (_stop.stand == &places.getFood())
        waitFood();
    else if (places.getDrink().useFlag())
        earnDrink();
    else
        waitDrink();
}

// Restarts the tick count, so a change of looks in the middle of a timed state has to go through
// setStyle instead.
void Cus::enter(CusState state, std::string_view pose, std::string_view face, std::string_view item) {
    _state = state;
    _counter = 0;
    setStyle(pose, face, item);
}

void Cus::setStyle(std::string_view pose, std::string_view face, std::string_view item) {
    _figure.pose(pose);
    _figure.dress({"head1", "head2", "head3"}, numberedLook(_hair));
    _figure.dress({"body", "arm1", "arm2", "leg1", "leg2", "etc1", "etc2", "etc3"}, numberedLook(_clothes));
    _figure.dress({"face"}, face);
    _figure.dress({"item"}, item);
}

// Callers set the pose first, since this waits for its end. setEscape and destroy call it off
// through stopWaiting.
void Cus::walkOnAfterwards() {
    _figure.whenFinished([this] { checkDest(); });
}

// Valid only at a cage: at a stand or on the way out the pointer is null.
std::string Cus::atCage(std::string_view pose) const {
    return std::string(pose) + (_stop.cage->inUpperRow() ? 'b' : 'f');
}

} // namespace pimsy
