#pragma once

#include "game/manager/holdings/AnimalData.h"
#include "game/manager/holdings/ZooLimits.h"

namespace pimsy {

// clang-format off
/// An upgradable thing of a zoo; from `CAGE1` on, the shop marker of a cage, which has no level.
enum ItemCode : int {
    FLOOR, GATE, FOOD, DRINK, TABLE, WAREHOUSE,
    FENCE1, FENCE2, FENCE3, FENCE4, FENCE5, FENCE6, FENCE7, FENCE8, FENCE9,
    TRASH1, TRASH2, CLEANER, MILEPOST, SIGN,
    TOBJ1, TOBJ2, TOBJ3, // The food of groups A, B and C.
    TOBJ4,               // Snacks for visitors.
    TOBJ5, TOBJ6, TOBJ7, // Medicine, tissue, balls.
    TOBJ8,               // The catching tool.
    PIMSY,
    ALBA1, ALBA2, ALBA3, // The workers: manager, cleaner, deliverer.
    CAGE1, CAGE2, CAGE3, CAGE4, CAGE5, CAGE6, CAGE7, CAGE8, CAGE9,
};
// clang-format on

/// The number of codes that have a catalogue row and a level.
inline constexpr int MAX_ITEM = CAGE1;

// A hand holds `HAND_EMPTY`, an item code, or an animal's code plus the offset of its group.
inline constexpr int HAND_EMPTY = -1;
inline constexpr int CARRY_A = 100;
inline constexpr int CARRY_B = 1000;
inline constexpr int CARRY_C = 10000;

/// The hand code of that animal being carried.
[[nodiscard]] inline int carriedCode(const MyAnimalData& animal) {
    const Species species = animal.getCate();
    return animal.code() + (species >= C1 ? CARRY_C : species >= B1 ? CARRY_B : CARRY_A);
}

[[nodiscard]] constexpr bool isCarriedAnimal(int handCode) {
    return handCode >= CARRY_A;
}

/// The animal code within the hand code of a carried animal.
[[nodiscard]] constexpr int carriedAnimal(int handCode) {
    return handCode % CARRY_A;
}

} // namespace pimsy
