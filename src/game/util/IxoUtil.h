#pragma once

#include "core/Nickname.h"
#include "core/Random.h"

#include <cmath>
#include <vector>

namespace pimsy {

struct IxoUtil {
    /// 2 for a nickname that may not be used; otherwise 0 when it holds Hangul and 1 when it does not.
    [[nodiscard]] static int h_check(std::string_view text) { return checkNickname(text); }

    /// As many swaps of two places drawn at random as the list has entries.
    template <typename T>
    static void shuffle(std::vector<T>& list, Random& chance) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int first = chance.below(count);
            std::swap(list[first], list[chance.below(count)]);
        }
    }

    /// The distance between two points, cut to a whole number.
    [[nodiscard]] static int getDistant(double x1, double y1, double x2, double y2) {
        return static_cast<int>(distance({x1, y1}, {x2, y2}));
    }
};

} // namespace pimsy
