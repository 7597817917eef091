#pragma once

#include "core/SingleInstance.h"
#include "game/manager/holdings/SavedNumbers.h"
#include "game/manager/holdings/ZooLimits.h"

#include <array>

namespace pimsy {

inline constexpr int MAX_GARBAGE = 8;

/// The garbage in each cage of each zoo, one zoo being the current one. It starts with none.
/// A `cage` is an index from 0 to 8; a count is handed out between 0 and `MAX_GARBAGE`.
class GarbageMgr : public SingleInstance<GarbageMgr> {
public:
    GarbageMgr();

    /// Replaces a zoo's counts; an empty text gives clean cages.
    void setData(std::string_view text, int zoo);
    [[nodiscard]] std::string getSaveData(int zoo) const { return _zoos.at(zoo).text(); }

    /// Makes that zoo the current one.
    void parse(int zoo) { _current = zoo; }
    [[nodiscard]] int currentZoo() const { return _current; }

    [[nodiscard]] int getGarbage(int cage) const { return countIn(_current, cage); }
    void setGarbage(int cage, int count) { _zoos.at(_current).set(cage, count); }

    /// Adds to a cage of any zoo, up to `MAX_GARBAGE`.
    void addGarbage(int zoo, int cage, int count = 1);

private:
    [[nodiscard]] int countIn(int zoo, int cage) const;

    std::array<SavedNumbers, ZOO_NUM> _zoos;
    int _current = 0;
};

} // namespace pimsy
