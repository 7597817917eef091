/*
 * Turns the running game into JSON for the commands that ask about it: its state, what is on show,
 * and the recorded calls. The state is put together anew on each request from the game's own
 * objects. As long as there is no game object, a fixed answer with the same keys takes its place,
 * so a reader need not test for absent ones.
 */
#include "drive/Reports.h"

#include "drive/Driver.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/objects/actors/Cus.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Cage.h"
#include "game/screens/InGame.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

// Empty becomes null, so a missing screen or message looks the same here as in the fixed answer
// from before the scene.
Json textOrNull(std::string_view text) {
    return text.empty() ? Json() : Json(text);
}

Json reportWalker(const Walker& walker, int state) {
    return {{"x", walker.x}, {"y", walker.y}, {"state", state}};
}

Json reportCages(const ZooMap& map) {
    // Starts as an explicit array, since a default Json is null and would stay null if the loop
    // added nothing.
    Json cages = Json::array();
    for (const Cage* cage : map.getVCage())
        cages.push_back(
            {{"order", cage->order() ? static_cast<int>(*cage->order()) : 0}, {"garbage", cage->gNum()}});
    return cages;
}

Json reportVisitors(const DayCycle& day) {
    Json visitors = Json::array();
    for (const Cus* visitor : day.getVCus())
        visitors.push_back(reportWalker(*visitor, visitor->state()));
    return visitors;
}

Json reportZoo(InGame& zoo) {
    const Economy& economy = zoo.economy();
    const Pimsy& keeper = zoo.map().keeper();
    // The object can be read at any time, but it is reported only while getEscapeFlag() is false,
    // which is when an animal is loose.
    const EscapeAnimal& runaway = zoo.map().getAnimal();
    return {
        {"gameState", zoo.gameState()},
        {"dayTick", zoo.day().dayTick()},
        {"zoo", zoo.currentZoo()},
        {"tutorialStep", zoo.tutorialStep() ? Json(*zoo.tutorialStep()) : Json()},
        {"level", economy.getLevel()},
        {"exp", economy.getExp()},
        {"gold", economy.getGold()},
        {"ruby", economy.getRuby()},
        {"dayGold", economy.getDayGold()},
        {"dayExp", economy.getDayExp()},
        {"keeper", {{"x", keeper.x}, {"y", keeper.y}, {"hands", keeper.hands()}}},
        {"cages", reportCages(zoo.map())},
        {"visitors", reportVisitors(zoo.day())},
        {"runaway", zoo.getEscapeFlag() ? Json() : reportWalker(runaway, static_cast<int>(runaway.state))}};
}

/// The first frames have no game to ask yet, and their answer has the same form as any other.
Json stateBeforeTheScene() {
    Json state =
        R"({"screen": null, "message": null, "loading": false, "gameState": 0, "dayTick": 0, "zoo": 0,
        "tutorialStep": null, "level": 1, "exp": 0, "gold": 0, "ruby": 0, "dayGold": 0, "dayExp": 0,
        "keeper": {"x": 0, "y": 0, "hands": [-1, -1]}, "visitors": [], "runaway": null})"_json;
    // Makes an array of CAGE_NUM equal entries. It is added apart from the literal because a
    // literal cannot use the constant.
    state["cages"] = Json(CAGE_NUM, Json{{"order", 0}, {"garbage", 0}});
    return state;
}

} // namespace

Json reportState(Driver& driver) {
    Game* const game = driver.main().game();
    if (!game)
        return stateBeforeTheScene();
    Json state = reportZoo(game->inGame());
    state["screen"] = textOrNull(game->screenName());
    state["message"] = textOrNull(game->message());
    state["loading"] = game->loading();
    return state;
}

Json reportScene(const Driver& driver) {
    Json nodes = Json::array();
    // The conditional gives a two-element array, which the library reads as a key with its value,
    // like the pairs after it. A node therefore has "text" or "frame", not both.
    for (const auto& [frame, text, bounds] : driver.scene())
        nodes.push_back({text.empty() ? Json{"frame", frame} : Json{"text", text},
                         {"x", bounds.x},
                         {"y", bounds.y},
                         {"w", bounds.width},
                         {"h", bounds.height}});
    return {{"nodes", nodes}};
}

Json reportCalls(Driver& driver) {
    Json calls = Json::array();
    for (const Call& call : driver.recorded().calls.take()) {
        // The details lie flat beside "kind", which is written last and so replaces a detail of
        // that name.
        calls.push_back(call.details);
        calls.back()["kind"] = call.kind;
    }
    return {{"calls", calls}};
}

} // namespace pimsy
