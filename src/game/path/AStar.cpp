#include "game/path/AStar.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace pimsy {
namespace {

constexpr int FINDPATH_LIMIT = 1000;
constexpr double DIAGONAL_COST = 1.4;

enum Direction {
    DIR_LEFT,
    DIR_LEFTUP,
    DIR_UP,
    DIR_RIGHTUP,
    DIR_RIGHT,
    DIR_RIGHTDOWN,
    DIR_DOWN,
    DIR_LEFTDOWN
};

struct Step {
    Direction direction;
    int columns;
    int rows;
};

/// In the order in which neighbours are tried, which decides between routes of equal cost.
constexpr Step STEPS[] = {{DIR_DOWN, 0, 1},     {DIR_RIGHT, 1, 0},     {DIR_LEFT, -1, 0},
                          {DIR_UP, 0, -1},      {DIR_RIGHTDOWN, 1, 1}, {DIR_LEFTUP, -1, -1},
                          {DIR_RIGHTUP, 1, -1}, {DIR_LEFTDOWN, -1, 1}};

struct ANode {
    Cell cell;
    double distance = 0; ///< The estimate toward the mover.
    double degree = 0;   ///< The cost from the target.
    ANode* prev_node = nullptr;
    std::array<ANode*, 8> direct{}; ///< The neighbours reached from here, by direction.
    bool closed = false;

    [[nodiscard]] double value_factor() const { return distance + degree; }

    /// Goes by way of `parent` from now on, if that is cheaper.
    bool improve(ANode& parent, double cost) {
        if (cost >= degree)
            return false;
        prev_node = &parent;
        degree = cost;
        return true;
    }
};

/// One search. It runs from the target to the mover, so that the back links give the route in walking order.
class Search {
public:
    Search(const Grid& map, Cell mover) : _map(map), _mover(mover) {}

    std::optional<Route> run(Cell target) {
        _open.push_back(&_nodes.emplace_back(ANode{target}));
        ANode* node = nullptr;
        for (int iteration = 0; iteration < FINDPATH_LIMIT; ++iteration) {
            if (_open.empty())
                return Route{};
            node = _open.front();
            _open.pop_front();
            node->closed = true;
            if (node->cell == _mover)
                break;
            if (!makeChild(*node) && iteration == 0)
                return std::nullopt;
        }
        return getBestPath(node);
    }

private:
    [[nodiscard]] bool isAvailableGrid(int column, int row) const {
        return row >= 0 && row < std::ssize(_map) && column >= 0 && column < std::ssize(_map[row]) &&
               _map[row][column] == 0;
    }

    bool makeChild(ANode& parent) {
        const auto [column, row] = parent.cell;
        bool extended = false;
        for (const Step& step : STEPS) {
            const Cell cell{column + step.columns, row + step.rows};
            const bool diagonal = step.columns != 0 && step.rows != 0;
            const bool cutsCorner =
                diagonal && !(isAvailableGrid(cell.column, row) && isAvailableGrid(column, cell.row));
            if (cutsCorner || !isAvailableGrid(cell.column, cell.row))
                continue;
            parent.direct[step.direction] = &extendChildNode(parent, cell, diagonal ? DIAGONAL_COST : 1);
            extended = true;
        }
        return extended;
    }

    ANode& extendChildNode(ANode& parent, Cell cell, double stepCost) {
        const double cost = parent.degree + stepCost;
        if (const auto known = std::ranges::find(_nodes, cell, &ANode::cell); known != _nodes.end()) {
            if (known->improve(parent, cost) && known->closed)
                makeSort(*known);
            return *known;
        }
        const double estimate = std::abs(_mover.column - cell.column) + std::abs(_mover.row - cell.row);
        ANode& node = _nodes.emplace_back(ANode{cell, estimate, cost, &parent});
        insertNode(node);
        return node;
    }

    /// Among equal keys the newest node comes first.
    void insertNode(ANode& node) {
        const auto notBetter = [&node](const ANode* other) {
            return other->value_factor() >= node.value_factor();
        };
        _open.insert(std::ranges::find_if(_open, notBetter), &node);
    }

    /// Passes a closed node's lower cost on to what was reached from it, counting every step as 1.
    static void makeSort(ANode& improved) {
        std::vector<ANode*> stack;
        for (ANode* next : improved.direct)
            if (next && next->improve(improved, std::trunc(improved.degree + 1)))
                stack.push_back(next);
        while (!stack.empty()) {
            ANode& node = *stack.back();
            stack.pop_back();
            for (ANode* next : node.direct) {
                if (!next)
                    break;
                if (next->improve(node, node.degree + 1))
                    stack.push_back(next);
            }
        }
    }

    static Route getBestPath(const ANode* node) {
        Route route;
        for (; node; node = node->prev_node)
            route.push_back(node->cell);
        return route;
    }

    const Grid& _map;
    Cell _mover;
    std::deque<ANode> _nodes;
    std::deque<ANode*> _open;
};

} // namespace

std::optional<Route> AStar::findPath(Cell mover, Cell target) const {
    return _map ? Search(*_map, mover).run(target) : std::nullopt;
}

} // namespace pimsy
