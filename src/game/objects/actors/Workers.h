#pragma once

#include "game/objects/actors/Alba.h"

namespace pimsy {

class Cus;

/// Brings the runaway home, stops teasing visitors and sells snacks, in that order of urgency.
class Manager : public Alba {
public:
    static constexpr Cell POST{7, 4};

    Manager(ZooScene& scene, const SkeletonFactory& people) : Alba(scene, people, "manager", ALBA1, POST) {}

    void init() override;
    void checkDest() override;

private:
    [[nodiscard]] std::string restingHand() const override;
    void onArrival() override;

    /// Sets off for whatever needs him; false when nothing does.
    bool findTask();
    [[nodiscard]] bool checkAnimal() const; ///< Whether a runaway rests, and so can be caught.
    [[nodiscard]] Cus* checkCus() const;    ///< The nearest visitor who teases or wants a snack.
    void goWith(std::string hand, MapObject* destination);
    void gesture(std::string_view pose, std::string handAfter, std::function<void()> effect);

    Cus* _visitor = nullptr; ///< The last one that he set off for.
    bool _carrying = false;
};

/// Cleans the nearest dirty cage.
class Cleaner : public Alba {
public:
    static constexpr Cell POST{8, 4};

    Cleaner(ZooScene& scene, const SkeletonFactory& people) : Alba(scene, people, "clean", ALBA2, POST) {}

    void checkDest() override;

private:
    [[nodiscard]] std::string restingHand() const override { return numberedLook(look()); }
    void onArrival() override;
    [[nodiscard]] Cage* checkCage() const; ///< The nearest that needs cleaning.

    Cage* _cage = nullptr; ///< The destination, when that is a cage.
};

/// Comes in when called, restocks the warehouse and leaves again.
class Deliverer : public Alba {
public:
    /// Ticks for one pack.
    static constexpr int CHARGE_TIME = 40;

    Deliverer(ZooScene& scene, const SkeletonFactory& people)
        : Alba(scene, people, "deliver", ALBA3, {0, 2}) {}

    void checkDest() override;

    /// Out of sight at the gate, where the day's first delivery starts.
    void waitOutside();

private:
    [[nodiscard]] std::string restingHand() const override { return "i1"; }
    [[nodiscard]] bool looksForWork() const override { return false; }
    void onArrival() override;
};

/// Stands in the food stand and hands each portion over. Never updated.
class Clerk : public Alba {
public:
    Clerk(ZooScene& scene, const SkeletonFactory& people) : Alba(scene, people, "food", FOOD, GATE_CELL) {}

    void give(int dish);
    void checkDest() override {}

private:
    [[nodiscard]] std::string restingHand() const override;
    [[nodiscard]] int look() const override { return 1; }
    void onArrival() override {}
};

} // namespace pimsy
