/*
 * Keeps a list of counts for each zoo, resized to the number of cages whatever text was loaded,
 * and clamps counts as they are read.
 */
#include "game/manager/holdings/GarbageMgr.h"

#include <algorithm>

namespace pimsy {

GarbageMgr::GarbageMgr() {
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo)
        setData("", zoo);
}

void GarbageMgr::setData(std::string_view text, int zoo) {
    _zoos.at(zoo) = SavedNumbers(text);
    _zoos[zoo].resize(CAGE_NUM);
}

void GarbageMgr::addGarbage(int zoo, int cage, int count) {
    // With 7 there, adding 3 stores 8.
    _zoos.at(zoo).set(cage, std::clamp(countIn(zoo, cage) + count, 0, MAX_GARBAGE));
}

int GarbageMgr::countIn(int zoo, int cage) const {
    return std::clamp(_zoos.at(zoo).get(cage), 0, MAX_GARBAGE);
}

} // namespace pimsy
