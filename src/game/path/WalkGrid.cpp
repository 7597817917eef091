/*
 * Holds the walk grid, 8 rows of 12 columns to match `MAP_POSY` and `MAP_POSX`. It is built on the
 * first call and then kept, so `AStar` can hold a pointer to it.
 */
#include "game/path/WalkGrid.h"

namespace pimsy {

const Grid& mapArr() {
    // clang-format off
    static const Grid GRID{
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
        {0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0},
        {0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // clang-format on
    return GRID;
}

} // namespace pimsy
