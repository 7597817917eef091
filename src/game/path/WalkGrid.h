#pragma once

#include "core/Geometry.h"

#include <array>
#include <vector>

namespace pimsy {

struct Cell {
    int column = 0;
    int row = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// Cells from the mover's to the target's, each a neighbour of the one before.
using Route = std::vector<Cell>;

/// Rows of columns: 0 is free, anything else blocked.
using Grid = std::vector<std::vector<int>>;

/// Where the zoo's columns and rows lie on the stage. They are not evenly spaced.
inline constexpr std::array<int, 12> MAP_POSX{66, 238, 286, 332, 378, 398, 422, 492, 561, 630, 711, 733};
inline constexpr std::array<int, 8> MAP_POSY{40, 140, 175, 185, 199, 241, 290, 327};

inline constexpr Cell GATE_CELL{0, 0};

[[nodiscard]] constexpr Point pointOf(Cell cell) {
    return {static_cast<double>(MAP_POSX.at(cell.column)), static_cast<double>(MAP_POSY.at(cell.row))};
}

/// The zoo's walk grid.
[[nodiscard]] const Grid& mapArr();

} // namespace pimsy
