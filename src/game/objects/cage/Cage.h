#pragma once

#include "game/objects/MapObject.h"
#include "game/objects/cage/Animal.h"
#include "game/objects/cage/OrderCycle.h"

namespace pimsy {

class Deck;
class Garbage;
class LandObj;

/// One enclosure with its pair and their baby. The same nine serve all three zoos.
class Cage : public MapObject {
public:
    /// Ticks between two checks for garbage stress, escape and breeding.
    static constexpr int EVENT_TIME = 450;

    /// Above this stress an animal may escape, and below it a pair may breed.
    static constexpr int DEAD_LINE = 70;

    Cage(ZooScene& scene, const SkeletonFactory& animals, int number, Cell cell);

    void init() override;
    void halt() override;
    void update();

    /// Serves the order, starts the cleaning or takes the runaway back, as the keeper's hands allow.
    bool act(Pimsy& pimsy) override;

    void setBTime(int turn) { _orders.setBTime(turn); }
    void orderAnimal(Animal& animal, ItemCode kind) { _orders.orderAnimal(animal, kind); }
    [[nodiscard]] std::optional<ItemCode> order() const { return _orders.order(); }

    /// The parent that is out, if one is.
    [[nodiscard]] Animal* escapee() const;
    void comebackHome(Animal& animal);

    /// The arrow marks the home of the runaway that the keeper carries.
    void showArrow() { _arrow.setRunning(true); }
    void hideArrow() { _arrow.setRunning(false); }

    /// One tick of a visitor's teasing.
    void incTrou() { stressCalmParents(0.05); }

    [[nodiscard]] int gNum() const;
    void decGarbage();

    /// It has garbage, and nobody is cleaning it.
    [[nodiscard]] bool needsCleaning() const { return isClean && gNum() > 0; }

    [[nodiscard]] int pos() const { return _pos; }
    [[nodiscard]] bool inUpperRow() const { return _pos <= 4; }
    [[nodiscard]] ItemCode fence() const { return ItemCode{FENCE1 + _pos - 1}; }
    [[nodiscard]] Animal& getFather() const { return _father; }
    [[nodiscard]] Animal& getMother() const { return _mother; }
    [[nodiscard]] std::array<Animal*, 2> parents() const { return {&_father, &_mother}; }

    /// False while somebody is cleaning it.
    bool isClean = true;

private:
    void furnish(std::optional<Species> species);
    void incGarbage(int zoo);
    void stressCalmParents(double stress);
    void checkEscape();
    void escape(Animal& animal);
    void checkBreeding();
    void showBaby();

    ZooScene& _scene;
    int _pos;
    bool _isEscape = true; ///< True until one of its animals has escaped today.
    int _cnt = 0;

    Sprite& _bubbles; ///< In front of the fences.

    // Back to front.
    LandObj& _land;
    MovieClip& _backFence;
    Garbage& _garbage;
    Deck& _deck;
    Animal& _father;
    Animal& _mother;
    Animal& _baby;
    MovieClip& _water;
    MovieClip& _frontFence;
    MovieClip& _sideFence;
    MovieClip& _heart;
    MovieClip& _arrow;

    OrderCycle _orders;
    Handle _birth;
    Handle _chaseMusic;
    Handles _digesting; ///< Garbage to come. It outlasts the day, but not the screen.
};

} // namespace pimsy
