#pragma once

#include "core/Json.h"
#include "game/events/SceneRoot.h"

#include <cstdint>

namespace pimsy {

/// One entry of a ranking, as the game server sends it.
class RankData {
public:
    /// What the record lacks is 0 or empty. A friend goes by the name that the player's contacts give.
    RankData(const Json& record, bool isFriend);

    [[nodiscard]] std::int64_t custno() const { return _custno; }
    [[nodiscard]] const std::string& nick() const { return _zoo.nick; }
    [[nodiscard]] int score() const { return _score; }
    [[nodiscard]] int level() const { return _zoo.level; }
    [[nodiscard]] const std::string& thumb() const { return _thumb; }

    /// Empty but for a friend.
    [[nodiscard]] const std::string& mobile() const { return _mobile; }

    /// What a visit needs: `item1` to `item3`, `animal` and `extend`, with the name and the level.
    [[nodiscard]] const VisitedZoo& zoo() const { return _zoo; }

private:
    std::int64_t _custno;
    int _score;
    std::string _thumb;
    std::string _mobile;
    VisitedZoo _zoo;
};

} // namespace pimsy
