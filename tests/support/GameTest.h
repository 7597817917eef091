#pragma once

#include "drive/recorded/SceneList.h"
#include "engine/Engine.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace pimsy {

/// An engine on the fake platform. Every single instance is dropped when the test ends.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    void step(int frames = 1);
    void wait(double seconds) { step(static_cast<int>(Clock::framesIn(seconds))); }

    /// Down, one frame, up, one frame.
    void tap(Point position);

    /// Taps the middle of the topmost picture of that frame, which must be on show.
    void tap(std::string_view frame);

    /// The topmost picture of that frame, or that text, on show.
    [[nodiscard]] std::optional<SceneNode> find(std::string_view frameOrText) const;
    [[nodiscard]] bool shows(std::string_view frameOrText) const { return find(frameOrText).has_value(); }

    [[nodiscard]] std::vector<std::string> sounds() const { return fake.calls.values("sound", "name"); }

    FakePlatform fake;
    ScriptedRandom random;
    ScriptedRandom sideRandom;
    Engine engine{fake.services, random, sideRandom};
};

} // namespace pimsy
