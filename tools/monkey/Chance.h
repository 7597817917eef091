#pragma once

#include "core/Random.h"

#include <iterator>

namespace pimsy::monkey {

[[nodiscard]] auto anyOf(const auto& choices, Random& random) {
    return choices[random.below(static_cast<int>(std::size(choices)))];
}

/// One row of a table, each as often as its `weight` says.
[[nodiscard]] const auto& byWeight(const auto& rows, Random& random) {
    int total = 0;
    for (const auto& row : rows)
        total += row.weight;
    auto row = std::begin(rows);
    for (int roll = random.below(total); (roll -= row->weight) >= 0;)
        ++row;
    return *row;
}

} // namespace pimsy::monkey
