/*
 * Advances a zoo's day by ticks, moving visitors between a fixed pool and the zoo and ending the
 * day once time is up, the zoo is empty and no animal is out. reset() prepares the morning and
 * tick() then drives the clock, the arrivals and the map's actors. Visitors leave through
 * outCus(), which may happen in the middle of their own update. A tutorial day uses the same tick
 * with the clock already past its end, so suspendClock() has to follow reset(), which would undo
 * it.
 */
#include "game/screens/zoo/DayCycle.h"

#include "engine/Engine.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/objects/actors/Alba.h"
#include "game/objects/actors/Cus.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Cage.h"
#include "game/screens/zoo/ZooMap.h"
#include "game/util/IxoUtil.h"

#include <numeric>

namespace pimsy {
namespace {

constexpr int SKIP = 5;  ///< Ticks to a depth sort.
constexpr int SKIP2 = 3; ///< Ticks to a step of the skeleton clock.

constexpr int FIRST_ARRIVAL = 60;
constexpr int LONGEST_INTERVAL = 600;
constexpr double SECONDS_SAVED_A_POINT = 0.12;

/// A trash can's half point does not count.
int popularity() {
    // Each effect is cut to a whole number before it is added, so two effects of 1.5 make 2
    // points, not 3.
    int points = 0;
    for (const ItemCode item : {FLOOR, GATE, TRASH1, TRASH2})
        points += static_cast<int>(ItemMgr::getInstance().effect(item, &ItemData::etc));
    return points;
}

} // namespace

DayCycle::DayCycle(ZooMap& map, Economy& economy)
    : _map(map), _economy(economy), _vCusPool(map.visitors().begin(), map.visitors().end()) {}

void DayCycle::startZoo() {
    _dcnt = 0;
    _isEscape = true;
}

void DayCycle::reset() {
    _gTime = 0;
    _clearFlag = _scripted = false;
    // outCus() removes the visitor from _vCus, which is what ends this loop.
    while (!_vCus.empty())
        outCus(*_vCus.front());
    _popNum = popularity();
    _cusMaxTime =
        LONGEST_INTERVAL - static_cast<int>(std::ceil(_popNum * SECONDS_SAVED_A_POINT * FRAME_RATE));
    // The counter starts 60 ticks short of its limit, so the first visitor comes on the 60th tick
    // however popular the zoo is. With no points the limit is 600 and the count starts at 540.
    _cusTime = _cusMaxTime - FIRST_ARRIVAL;
}

void DayCycle::setCageBubbleTime(int zoo) {
    std::vector<Cage*> occupied;
    for (Cage* cage : _map.getVCage())
        if (!AnimalMgr::getInstance().getAnimalByPos(zoo, cage->pos()).empty())
            occupied.push_back(cage);
    _activeCageNum = static_cast<int>(occupied.size());

    // Every occupied cage gets a different turn: three of them share out 0, 1 and 2. Empty cages
    // are left as they are.
    std::vector<int> turns(occupied.size());
    std::iota(turns.begin(), turns.end(), 0);
    IxoUtil::shuffle(turns, rng());
    for (std::size_t i = 0; i < occupied.size(); ++i)
        occupied[i]->setBTime(turns[i]);
}

void DayCycle::suspendClock() {
    _scripted = true;
    // One tick past the end, the clock can no longer meet the equality test that announces time
    // up, and arrivals are blocked.
    _gTime = DAY_TICKS + 1;
}

void DayCycle::admitLastVisitor() {
    _clearFlag = true;
    admitVisitor();
}

void DayCycle::tick() {
    ++_dcnt;
    if (_dcnt % SKIP == 0)
        _map.setDepOrder();
    // The skeletons step less often but by the full time of the skipped ticks, so they keep their
    // speed.
    if (_dcnt % SKIP2 == 0)
        engine().skeletonClock.step(SKIP2 * FRAME_SECONDS);
    advanceClock();

    updateVisitors();
    if (!_scripted)
        for (Cage* cage : _map.getVCage())
            cage->update();
    for (Alba* worker : _map.workers())
        worker->update();
    _map.keeper().update();
    if (!_scripted)
        _map.getAnimal().update();
}

// The clock runs on while an animal is out, but the arrival counter stands still and later resumes
// where it stopped. A visitor due on the very tick that time runs out is still admitted.
void DayCycle::advanceClock() {
    if (++_gTime == DAY_TICKS) {
        _clearFlag = true;
        playSound(Effect::TimeUp);
    }
    if (_gTime > DAY_TICKS || !_isEscape || ++_cusTime < _cusMaxTime)
        return;
    _cusTime = 0;
    if (admitVisitor())
        _economy.incGold(COME_COST, true);
}

bool DayCycle::admitVisitor() {
    // No day brings more visitors than the pool holds; should one, the others stay away.
    if (_vCusPool.empty())
        return false;
    Cus* visitor = _vCusPool.back();
    _vCusPool.pop_back();
    visitor->come();
    _vCus.push_back(visitor);
    return true;
}

// An index is used because update() can erase the visitor from _vCus. If B leaves from A, B, C,
// then C moves to index 1 and is updated next, without being skipped.
void DayCycle::updateVisitors() {
    for (std::size_t i = 0; i < _vCus.size();) {
        Cus* const visitor = _vCus[i];
        visitor->update();
        // One that has just left has made way for the next.
        if (i < _vCus.size() && _vCus[i] == visitor)
            ++i;
    }
}

void DayCycle::outCus(Cus& visitor) {
    const bool inZoo = std::erase(_vCus, &visitor) > 0;
    visitor.destroy();
    // Only one that was in the zoo goes back, so that none is ever twice in the pool.
    if (inZoo)
        _vCusPool.push_back(&visitor);
}

// Until the flag is set back, no visitor arrives and the day cannot end.
void DayCycle::escapeAnimal(const MyAnimalData& animal) {
    _isEscape = false;
    _map.getAnimal().escapeCage(animal);
}

} // namespace pimsy
