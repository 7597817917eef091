#pragma once

#include "game/manager/holdings/ItemCode.h"

#include <optional>

namespace pimsy {

class Animal;
class Pimsy;
class ZooScene;

/// The orders of one cage: a parent is chosen, asks for something after a delay, and loses patience in stages
/// until it is served or gives up. Then the cycle starts again.
class OrderCycle {
public:
    OrderCycle(ZooScene& scene, Animal& father, Animal& mother)
        : _scene(scene), _father(father), _mother(mother) {}

    void init(double patienceSeconds);

    /// The day's first order comes later for each cage that has an earlier turn.
    void setBTime(int turn) { _bTime = 240 + 300 * turn; }
    void update();
    void orderAnimal(Animal& animal, ItemCode kind);

    /// Takes what is asked for from the keeper, if she holds it, and tells what that was.
    std::optional<ItemCode> serve(Pimsy& pimsy);

    /// Starts again, with the same delay, if that animal is the chosen one.
    void chkBFlag(const Animal& animal);

    [[nodiscard]] std::optional<ItemCode> order() const { return _order; }

private:
    void choose();
    [[nodiscard]] ItemCode drawOrder() const;
    void losePatience();
    void restart();

    ZooScene& _scene;
    Animal& _father;
    Animal& _mother;
    Animal* _activeAni = nullptr;
    std::optional<ItemCode> _order;
    int _time = 0;  ///< Ticks into the delay or the stage.
    int _bTime = 0; ///< Ticks from the choice to the order.
    int _pTime = 0; ///< Ticks of one stage.
    int _proc = 0;  ///< The stage.
};

} // namespace pimsy
