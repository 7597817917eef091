#pragma once

#include "game/Game.h"
#include "game/Main.h"
#include "game/util/PrivateFile.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace pimsy {

/// The whole app on the fake platform, with the test as its server.
class ShellTest : public GameTest {
protected:
    using Json = nlohmann::json;

    static constexpr double SPLASH_SECONDS = 1.5;

    /// No push registration comes, so there is no report among the requests.
    ShellTest() { fake.push.silent = true; }

    /// Starts the app, or starts it again, and waits for the splash to go.
    void launch() {
        app.reset();
        app.emplace();
        wait(SPLASH_SECONDS);
    }

    /// Up to a live title screen, for a player who has consented.
    void reachTitle(const Json& events = Json::array()) {
        writePrivateString("ixoTermOk.data", "1");
        launch();
        answer({{"version", 0}});
        answer(events, {{"svrtime", 1000}});
    }

    void answer(const Json& result = Json::object(), const Json& info = Json::object()) {
        fake.http.last().answer(Json{{"info", info}, {"result", result}}.dump());
    }

    [[nodiscard]] Json sent() { return Json::parse(fake.http.last().request.form.at(0).value); }
    [[nodiscard]] Game& game() { return *app->game(); }

    std::optional<Main> app;
};

} // namespace pimsy
