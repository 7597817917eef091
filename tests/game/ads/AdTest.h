#pragma once

#include "game/shell/ShellTest.h"

namespace pimsy {

/// The whole app, with the test as a portal that has ads.
class AdTest : public ShellTest {
protected:
    using Texts = std::vector<std::string>;

    /// Up to a live title screen with that start-up configuration.
    void configure(const Json& configuration) {
        writePrivateString("ixoTermOk.data", "1");
        fake.http.sent.clear();
        launch();
        fake.calls.take();
        answer(configuration);
        answer(Json::array(), {{"svrtime", 1000}});
    }

    /// From a new device's title screen into a zoo of level 3, in the shop phase.
    void play() {
        tap("playBtn0000");
        answer({{"user_state", 1}}, {{"ucode", 42}});
        answer(R"({"level": 3, "exp": 30, "gold": 0, "ruby": 0, "best": 0, "volume": 8, "extend": 0})"_json);
        requests("http://game/").back()->answer(R"({"info": {}, "result": {"reward": 0}})");
        wait(0.5);
    }

    /// Those whose address holds that text.
    [[nodiscard]] std::vector<FakeHttp::Exchange*> requests(std::string_view part) const {
        std::vector<FakeHttp::Exchange*> found;
        for (const auto& exchange : fake.http.sent)
            if (exchange->request.url.find(part) != std::string::npos)
                found.push_back(exchange.get());
        return found;
    }

    /// Answers the last request for that address with a picture, such as "320 50".
    void serve(const std::string& url, const std::string& size) {
        const auto asked = requests(url);
        ASSERT_FALSE(asked.empty()) << url << " was not asked for";
        asked.back()->answer("picture " + size);
    }

    /// The house-ad click log, each line as its game's code and its type.
    [[nodiscard]] Texts clicks() const {
        Texts lines;
        for (const auto* exchange : requests("http://portal/minigame/house_icon_log.php"))
            lines.push_back(exchange->request.query.at(0).value + " " + exchange->request.query.at(1).value);
        return lines;
    }

    /// What was asked of the services of those kinds since the last look.
    Texts takeCalls(const Texts& kinds = {"ad", "native"}) {
        Texts made;
        for (const Call& call : fake.calls.take())
            if (std::ranges::count(kinds, call.kind) > 0)
                made.push_back(call.details.at("call"));
        return made;
    }

    [[nodiscard]] Texts links() const { return fake.calls.values("link", "url"); }
};

} // namespace pimsy
