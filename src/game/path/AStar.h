#pragma once

#include "game/path/WalkGrid.h"

#include <optional>

namespace pimsy {

/// Finds the walkers' routes. They are good rather than shortest: the estimate overshoots, and a node whose
/// cost drops keeps its place in the open list. The game is tuned to these very routes.
class AStar {
public:
    /// The grid is not copied.
    void setMap(const Grid& grid) { _map = &grid; }

    /// An empty route when there is no way. None without a grid, or when the target has no free neighbour.
    [[nodiscard]] std::optional<Route> findPath(Cell mover, Cell target) const;

private:
    const Grid* _map = nullptr;
};

} // namespace pimsy
