#pragma once

#include "game/manager/holdings/ZooLimits.h"

#include <string>

namespace pimsy {

// clang-format off
/// The species index. The letter is the species' group, which picks its food.
enum Species : int {
    A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12, A13, A14, A15,
    B1, B2, B3, B4, B5, B6, B7, B8,
    C1, C2, C3, C4, C5, C6, C7,
};
// clang-format on

inline constexpr int SPECIES_NUM = C7 + 1;

/// An animal code is the species index times two, plus one for the female.
inline constexpr int MAX_ANIMAL = SPECIES_NUM * 2;
inline constexpr int MAX_ANIMAL_LEVEL = 10;
inline constexpr int MAX_GRADE = 5;
inline constexpr int MAX_STRESS = 100;

/// From this `happy` on, a baby is waiting.
inline constexpr int HAPPY_MALE_BABY = 100;
inline constexpr int HAPPY_FEMALE_BABY = 200;

/// One row of the species catalogue.
class AnimalData {
public:
    constexpr AnimalData(Species cate, int tip, int bcost, int grade, const char* bone, const char* kname,
                         const char* ename)
        : _cate(cate), _tip(tip), _bcost(bcost), _grade(grade), _bone(bone), _kname(kname), _ename(ename) {}

    [[nodiscard]] Species cate() const { return _cate; }
    [[nodiscard]] int tip() const { return _tip; }     ///< Gold added to a visitor's look or photo.
    [[nodiscard]] int bcost() const { return _bcost; } ///< Gold that a sold baby brings.
    [[nodiscard]] int grade() const { return _grade; }
    [[nodiscard]] std::string bone() const { return _bone; } ///< The armature's name, "A1" to "C7".
    [[nodiscard]] std::string kname() const { return _kname; }
    [[nodiscard]] std::string ename() const { return _ename; }

private:
    Species _cate;
    int _tip;
    int _bcost;
    int _grade;
    const char* _bone;
    const char* _kname;
    const char* _ename;
};

/// The catalogue's row of a species.
[[nodiscard]] const AnimalData& speciesData(Species species);

/// The player's animal of one species and sex, owned or not.
///
/// It keeps its numbers as they were read or set, and saves them so; the accessors give them in range.
class MyAnimalData {
public:
    struct Values {
        int level = 0;
        int stress = 0;
        int happy = 0;
        int pos = 0;
        int area = 0;
    };

    explicit MyAnimalData(int code) : _code(code) {}

    [[nodiscard]] int code() const { return _code; }
    [[nodiscard]] bool isFemale() const { return _code % 2 != 0; }
    [[nodiscard]] int mateCode() const { return _code ^ 1; }
    [[nodiscard]] const AnimalData& data() const { return speciesData(getCate()); }

    [[nodiscard]] int level() const;  ///< 1 to 10; 0 when not owned.
    [[nodiscard]] int stress() const; ///< 0 to 100.
    [[nodiscard]] int happy() const;  ///< Breeding progress, 0 to 200.
    [[nodiscard]] int pos() const;    ///< Cage 1 to 9; 0 when not placed in a cage that exists.
    [[nodiscard]] int area() const;   ///< The zoo of that cage, 0 to 2.

    void setLevel(int level) { _values.level = level; }
    void setStress(int stress) { _values.stress = stress; }
    void setHappy(int happy) { _values.happy = happy; }
    void setPos(int pos) { _values.pos = pos; }
    void setArea(int area) { _values.area = area; }

    /// The numbers as they are saved.
    [[nodiscard]] const Values& values() const { return _values; }
    void setValues(const Values& values) { _values = values; }

    [[nodiscard]] Species getCate() const { return static_cast<Species>(_code / 2); }
    [[nodiscard]] int getTip() const { return data().tip(); }
    [[nodiscard]] int getBabyCost() const { return data().bcost(); }
    [[nodiscard]] int getGrade() const { return data().grade(); }
    [[nodiscard]] std::string getBone() const { return data().bone(); }
    [[nodiscard]] std::string getKname() const { return data().kname(); }
    [[nodiscard]] std::string getEname() const { return data().ename(); }

    /// The species' letter: 'A', 'B' or 'C'.
    [[nodiscard]] char group() const { return getBone().front(); }

private:
    int _code;
    Values _values;
};

} // namespace pimsy
