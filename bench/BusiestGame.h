#pragma once

#include "drive/player/BusiestZoo.h"
#include "drive/player/Player.h"
#include "drive/player/Seeding.h"
#include "support/TempFolder.h"

namespace pimsy {

inline constexpr WindowSize LARGE_WINDOW{1600, 960};

/// Gives the folder an account with the busiest zoo, and returns the options that play it.
[[nodiscard]] inline Options busiestZooIn(const TempFolder& folder) {
    const Options options{.dataDir = folder.path(), .size = LARGE_WINDOW, .seed = 1};
    seedAccount(options, [](server::Progress& progress) { makeBusiestZoo(progress); });
    return options;
}

/// The busiest zoo in its shop phase, with a scripted player at hand.
struct BusiestGame {
    BusiestGame() { player.enterZoo(); }

    TempFolder folder;
    Driver driver{busiestZooIn(folder)};
    Player player{driver};
};

} // namespace pimsy
