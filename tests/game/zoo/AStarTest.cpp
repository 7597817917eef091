/*
 * Checks routes over the map from mapArr(): first a few exact ones, then the two kinds of failure,
 * then the shape of the route between every pair of free cells. Each test makes its own finder,
 * which has to be given the map before a search can succeed.
 */
#include "game/path/AStar.h"

#include <gtest/gtest.h>

namespace pimsy {
namespace {

TEST(AStar, FindsTheRoutesThatTheGameIsTunedTo) {
    // clang-format off
    const Route routes[] = {
        {{5, 7}},
        {{6, 2}, {7, 2}, {7, 3}},
        {{5, 7}, {4, 7}, {3, 7}, {2, 7}, {1, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {1, 2}, {2, 2}},
        {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6},
         {8, 6}, {9, 6}, {10, 7}},
        {{5, 7}, {6, 7}, {7, 6}, {7, 5}, {7, 4}, {8, 4}, {9, 3}, {10, 3}, {11, 2}},
    };
    // clang-format on
    AStar finder;
    finder.setMap(mapArr());
    for (const Route& route : routes)
        EXPECT_EQ(finder.findPath(route.front(), route.back()), route);
}

TEST(AStar, TellsNoWayFromNoStart) {
    AStar finder;
    EXPECT_EQ(finder.findPath({0, 0}, {0, 1}), std::nullopt);
    finder.setMap(mapArr());
    // An unusable start gives an optional that holds an empty route, while an unusable end, or no
    // map at all, gives no value. The two do not compare equal.
    EXPECT_EQ(finder.findPath({3, 4}, {2, 2}), Route{});
    EXPECT_EQ(finder.findPath({0, 2}, {3, 4}), std::nullopt);
}

TEST(AStar, JoinsEveryPairOfFreeCellsWithoutCuttingACorner) {
    const auto isFree = [](int column, int row) { return mapArr()[row][column] == 0; };
    std::vector<Cell> cells;
    for (int row = 0; row < std::ssize(MAP_POSY); ++row)
        for (int column = 0; column < std::ssize(MAP_POSX); ++column)
            if (isFree(column, row))
                cells.push_back({column, row});

    AStar finder;
    finder.setMap(mapArr());
    for (const Cell from : cells)
        for (const Cell to : cells) {
            const Route route = finder.findPath(from, to).value();
            ASSERT_TRUE(!route.empty() && route.front() == from && route.back() == to);
            for (std::size_t i = 1; i < route.size(); ++i) {
                const Cell a = route[i - 1], b = route[i];
                ASSERT_EQ(std::max(std::abs(a.column - b.column), std::abs(a.row - b.row)), 1);
                // A diagonal step needs both cells beside it free: from {1, 7} to {0, 6} these are
                // {1, 6} and {0, 7}. In a straight step they are a and b themselves.
                ASSERT_TRUE(isFree(b.column, b.row) && isFree(a.column, b.row) && isFree(b.column, a.row));
            }
        }
}

} // namespace
} // namespace pimsy
