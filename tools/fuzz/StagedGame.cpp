/*
 * Runs the game on a fake platform and plays both its server and its player. The constructor runs
 * frames until a screen is up, serve answers the collected requests, and show and tap move the
 * game on. Requests wait in the fake until serve is called, so a caller must serve before a reply
 * can reach the game.
 */
#include "fuzz/StagedGame.h"

#include "core/Json.h"
#include "drive/recorded/SceneList.h"
#include "game/util/PrivateFile.h"

#include <nlohmann/json.hpp>

namespace pimsy::fuzz {
namespace {

constexpr const char* NO_EVENTS = R"({"info": {"svrtime": 1700000000}, "result": []})";
constexpr const char* GRANTED = R"({"info": {"ucode": "1000000001"}, "result": {
    "user_state": 1, "level": 5, "exp": 100, "gold": 90000, "ruby": 900, "best": 1, "volume": 8, "extend": 1,
    "mobile": "1", "rand": 1, "reward": 0, "rank": []}})";

std::string flagOf(const HttpRequest& request) {
    return textAt(member(parseJson(request.form.at(0).value), "info"), "flag").value();
}

} // namespace

StagedGame::StagedGame(std::string locale) {
    _fake.app.localeName = std::move(locale);
    _fake.device.phone = "010-1111-2222";
    _fake.device.addressBook = {{"010-2222-3333", "Friend"}};
    _fake.device.installed = {"com.example.installed"};
    // The fake's answers and these files are in place before Main is made, so that the start-up
    // can find them.
    writePrivateString("ixoTermOk.data", "1");
    writePrivateString("com.ixo.Pimsyland.data", "1000000001|Keeper");
    _main.emplace();
    while (!_main->game() || game().screen() == Game::Screen::None)
        _engine.frame();
}

void StagedGame::serve(std::string_view flag, std::string_view body) {
    // By index, because an answer may cause the next request.
    for (std::size_t i = 0; i < _fake.http.sent.size(); ++i) {
        // Copied, because an answer may add to sent and so move the elements that a reference
        // would point to.
        const auto exchange = _fake.http.sent[i];
        if (exchange->request.form.empty()) {
            exchange->answer("picture 300 200");
        } else if (const std::string asked = flagOf(exchange->request); asked == flag) {
            // Cleared so that a later request with the same flag gets the standard reply.
            flag = "";
            exchange->answer(std::string(body));
        } else {
            exchange->answer(asked == "evt" ? NO_EVENTS : GRANTED);
        }
    }
    _fake.http.sent.clear();
    // Discards the recorded calls, which would otherwise pile up from one serve to the next.
    _fake.calls.take();
}

void StagedGame::show(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        _engine.frame();
    _batcher.build(_engine);
}

void StagedGame::tap(std::string_view frame) {
    const std::vector<SceneNode> nodes = listScene(_engine);
    const auto node = std::find_if(nodes.rbegin(), nodes.rend(),
                                   [frame](const SceneNode& each) { return each.frame.starts_with(frame); });
    if (node == nodes.rend())
        return;
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        _engine.touch(0, phase, node->bounds.centre());
}

} // namespace pimsy::fuzz
