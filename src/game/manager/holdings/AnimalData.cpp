/*
 * Holds the fixed table of species and gives an animal's saved numbers in range. The table is
 * indexed by the species itself, and a record reaches its row through its code divided by two. The
 * accessors clamp on reading and leave the stored numbers as they are, so a save writes back what
 * was loaded or set.
 */
#include "game/manager/holdings/AnimalData.h"

#include <algorithm>
#include <array>

namespace pimsy {
namespace {

constexpr std::array<int, MAX_GRADE> TIP_BY_GRADE{5, 8, 12, 15, 20};
constexpr int BABY_GOLD_PER_GRADE = 1000;

constexpr AnimalData row(Species species, int grade, const char* bone, const char* kname, const char* ename) {
    // Tip and baby price follow from the grade alone: grade 3 gives a tip of 12 and a price of
    // 3000. Grades start at 1, hence the shifted index.
    return {species, TIP_BY_GRADE[grade - 1], grade * BABY_GOLD_PER_GRADE, grade, bone, kname, ename};
}

// clang-format off
constexpr std::array<AnimalData, SPECIES_NUM> CATALOGUE{
    row(A1, 1, "A1", "토끼", "rabbit"),
    row(A2, 1, "A2", "너구리", "racoon"),
    row(A3, 1, "A3", "원숭이", "monkey"),
    row(A4, 1, "A4", "개미핥기", "anteater"),
    row(A5, 2, "A5", "앵무새", "parrot"),
    row(A6, 2, "A6", "양", "sheep"),
    row(A7, 2, "A7", "말", "horse"),
    row(A8, 2, "A8", "얼룩말", "zebra"),
    row(A9, 3, "A9", "팬더", "panda"),
    row(A10, 3, "A10", "사슴", "deer"),
    row(A11, 3, "A11", "코끼리", "elephant"),
    row(A12, 3, "A12", "공작새", "peacock"),
    row(A13, 3, "A13", "기린", "giraffe"),
    row(A14, 4, "A14", "유니콘", "unicorn"),
    row(A15, 5, "A15", "페가수스", "pegasus"),
    row(B1, 1, "B1", "돼지", "pig"),
    row(B2, 2, "B2", "사막여우", "fox"),
    row(B3, 3, "B3", "곰", "bear"),
    row(B4, 4, "B4", "사자", "lion"),
    row(B5, 4, "B5", "호랑이", "tiger"),
    row(B6, 5, "B6", "공룡", "dinosaur"),
    row(B7, 5, "B7", "맘모스", "mammoth"),
    row(B8, 5, "B8", "그리폰", "griffon"),
    row(C1, 1, "C1", "악어", "crocodile"),
    row(C2, 2, "C2", "하마", "hippo"),
    row(C3, 2, "C3", "펭귄", "penguin"),
    row(C4, 3, "C4", "돌고래", "dolphin"),
    row(C5, 3, "C5", "상어", "shark"),
    row(C6, 4, "C6", "범고래", "grampus"),
    row(C7, 5, "C7", "인어", "mermaid"),
};
// clang-format on

bool isZoo(int area) {
    return area >= 0 && area < ZOO_NUM;
}

} // namespace

const AnimalData& speciesData(Species species) {
    // The row is found by position, so the rows must stand in the order of the enum. An index past
    // the table throws.
    return CATALOGUE.at(species);
}

int MyAnimalData::level() const {
    return std::clamp(_values.level, 0, MAX_ANIMAL_LEVEL);
}

int MyAnimalData::stress() const {
    return std::clamp(_values.stress, 0, MAX_STRESS);
}

int MyAnimalData::happy() const {
    return std::clamp(_values.happy, 0, HAPPY_FEMALE_BABY);
}

int MyAnimalData::pos() const {
    // A cage counts only together with a zoo that exists: cage 4 in an unknown zoo reads as 0, not
    // placed.
    return _values.pos >= 1 && _values.pos <= CAGE_NUM && isZoo(_values.area) ? _values.pos : 0;
}

int MyAnimalData::area() const {
    // An unknown zoo reads as 0, the same as the first zoo, so only `pos` tells whether the animal
    // is placed.
    return isZoo(_values.area) ? _values.area : 0;
}

} // namespace pimsy
