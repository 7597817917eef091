/*
 * Lets the menu tests read the screen as a player would, from the pictures and texts in the drawn
 * scene, and keeps the latest message with its numbers. The fixture registers the fake screen with
 * the server client before a test builds a menu on it.
 */
#include "game/menus/MenuTest.h"

#include <cmath>

namespace pimsy {

const SkeletonFactory& FakeScreen::factory2() const {
    if (!figures)
        figures.emplace("animal", Assets::create("SkeletonJSONData2"), Assets::create("TextureJSONData2"),
                        Assets::getTexture("TextureData2"));
    return *figures;
}

// The numbers are cleared first, so a message without data can't pass with those of the one
// before.
void FakeScreen::showPopup(PopupId id, PopupData data) {
    popups.push_back(id);
    numbers.clear();
    if (const int* one = std::get_if<int>(&data))
        numbers = {*one};
    else if (const auto* many = std::get_if<std::vector<int>>(&data))
        numbers = *many;
}

MenuTest::MenuTest() {
    AppInfo::LANG = "en";
    client().setGame(screen, screen, screen);
}

MenuTest::~MenuTest() {
    // The menus refer to `screen`, a member that is destroyed before the stage in the base class,
    // so they have to go first.
    engine.stage.removeChildren();
    AppInfo::LANG = "en";
}

std::vector<SceneNode> MenuTest::all(std::string_view start) const {
    std::vector<SceneNode> nodes = listScene(engine);
    std::erase_if(nodes, [&](const SceneNode& node) { return !(node.frame + node.text).starts_with(start); });
    return nodes;
}

std::vector<int> MenuTest::numbers(std::string_view strip) const {
    std::vector<int> values;
    Rect previous;
    // For 105 the digits come as 5, 0, 1 with places 1, 10 and 100. The "000" in the search keeps
    // "numTxt" from also matching the strip "numTxtR".
    int place = 1;
    // A number draws its units first, and each further digit touching the last on its left.
    for (const SceneNode& digit : all(std::string(strip) + "000")) {
        const bool goesOn = digit.bounds.y == previous.y && std::abs(digit.bounds.right() - previous.x) < 1;
        place = goesOn ? place * 10 : 1;
        if (!goesOn)
            values.push_back(0);
        values.back() += (digit.frame.back() - '0') * place;
        previous = digit.bounds;
    }
    return values;
}

// Takes the record away as it reads it, so a second call returns nothing. Two messages since the
// last call fail the test.
std::optional<PopupId> MenuTest::message() {
    const std::vector<PopupId> asked = std::exchange(screen.popups, {});
    EXPECT_LE(asked.size(), 1U);
    return asked.empty() ? std::nullopt : std::optional(asked.front());
}

void MenuTest::answer(const Json& result) {
    fake.http.last().answer(Json{{"info", Json::object()}, {"result", result}}.dump());
}

} // namespace pimsy
