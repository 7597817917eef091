#pragma once

#include "engine/Engine.h"
#include "engine/render/Batcher.h"
#include "game/Game.h"
#include "game/Main.h"
#include "support/FakePlatform.h"

namespace pimsy::fuzz {

/// The whole game on the fake platform, with a server that grants everything to a rich account.
class StagedGame {
public:
    /// Up to the title screen, with the first request sent and not yet answered.
    explicit StagedGame(std::string locale);

    /// Answers until nothing is in flight. The first request with this flag gets this body.
    void serve(std::string_view flag = "", std::string_view body = "");

    /// Runs frames, and builds the batches of the last.
    void show(int frames = 1);

    /// Taps the topmost picture whose frame's name begins so, if there is one.
    void tap(std::string_view frame);

    [[nodiscard]] Game& game() { return *_main->game(); }

private:
    FakePlatform _fake;
    Random _random{1};
    Engine _engine{_fake.services, _random, _random};
    Batcher _batcher;
    std::optional<Main> _main;
};

} // namespace pimsy::fuzz
