#pragma once

#include "core/Clock.h"
#include "core/Signal.h"

#include <span>
#include <vector>

namespace pimsy {

class Cus;
class Economy;
class MyAnimalData;
class ZooMap;

/// The simulation of one day: its clock, the visitors who come and go, and the order in which everything
/// ticks.
class DayCycle {
public:
    static constexpr int DAY_TICKS = 120 * FRAME_RATE;

    /// The entrance fee.
    static constexpr int COME_COST = 250;

    DayCycle(ZooMap& map, Economy& economy);

    /// A zoo is shown: the phase of the depth sort and of the skeleton clock starts anew, and no animal is
    /// out.
    void startZoo();

    /// Back to the morning, with every visitor in the pool and the arrivals timed by the zoo's popularity.
    void reset();

    /// Gives the occupied cages their turns for the first order, in a random order.
    void setCageBubbleTime(int zoo);

    /// Makes today the tutorial's: the clock has run out without ending the day, and the cages stand still.
    void suspendClock();

    /// Ends the tutorial day with one last visitor, who pays no fee.
    void admitLastVisitor();

    void tick();

    /// Time is up, every visitor has left and no animal is out.
    [[nodiscard]] bool isOver() const { return _clearFlag && _vCus.empty() && _isEscape; }

    [[nodiscard]] int dayTick() const { return _gTime; }
    [[nodiscard]] int secondsLeft() const { return std::max(DAY_TICKS - _gTime, 0) / FRAME_RATE; }
    [[nodiscard]] int popNum() const { return _popNum; }
    [[nodiscard]] int activeCageNum() const { return _activeCageNum; }

    [[nodiscard]] std::span<Cus* const> getVCus() const { return _vCus; }
    void outCus(Cus& visitor);

    [[nodiscard]] bool getEscapeFlag() const { return _isEscape; }
    void setEscapeFlag(bool allHome) { _isEscape = allHome; }
    void escapeAnimal(const MyAnimalData& animal);

private:
    void advanceClock();
    /// False when the pool is empty.
    bool admitVisitor();
    void updateVisitors();

    ZooMap& _map;
    Economy& _economy;
    int _dcnt = 0; ///< Ticks since the zoo was shown.
    int _gTime = 0;
    bool _clearFlag = false;
    bool _scripted = false;
    bool _isEscape = true; ///< True while no animal is out.
    int _popNum = 0;
    int _cusTime = 0;
    int _cusMaxTime = 0;
    int _activeCageNum = 0;
    std::vector<Cus*> _vCus;
    std::vector<Cus*> _vCusPool;
};

} // namespace pimsy
