/*
 * Opens the exit popup with the back key and checks its buttons, its layout on odd screens and the
 * icons it fetches. listIcons() sends settings that make the game request pictures, serveIcons()
 * answers the requests made so far, and shown() finds the results in the scene. Icons therefore
 * have to be listed before they can be served.
 */
#include "AdTest.h"

#include <set>

namespace pimsy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* QUIT = "exitOk0002";
constexpr const char* STAY = "exitCancel0002";
constexpr const char* ANIMALS = "exitAnimals0000";
const std::string ICONS = "http://portal/icon/";

class PopExitTest : public AdTest {
protected:
    // The index runs through the thumbnail, code and link of an entry, so the number at the end of
    // a frame name tells which code and link a tap must produce.
    void listIcons(int count) {
        Json list;
        for (int i = 0; i < count; ++i) {
            const std::string name = std::to_string(i);
            list.push_back(
                {{"thumbnail", "/icon/" + name}, {"code", "G" + name}, {"url", "http://g/" + name}});
        }
        configure({{"admob_exit_house", list}});
    }

    void serveIcons(const std::string& size) {
        for (auto* request : requests(ICONS))
            request->answer("picture " + size);
    }

    // A downloaded picture has its full address as frame name, so the prefix ICONS selects icons
    // and "exit" selects parts of the popup.
    [[nodiscard]] std::vector<SceneNode> shown(std::string_view prefix) const {
        auto nodes = listScene(engine);
        std::erase_if(nodes, [&](const SceneNode& node) { return !node.frame.starts_with(prefix); });
        return nodes;
    }
};

TEST_F(PopExitTest, TheBackKeyAsksOverAnyScreenAndOnlyQuitQuits) {
    launch();
    engine.backKey.emit();
    EXPECT_TRUE(shows(QUIT));
    engine.backKey.emit();
    EXPECT_FALSE(shows(QUIT));

    configure(Json::object());
    wait(1);
    engine.backKey.emit();
    // The open popup blocks the button beneath it. The same tap opens a link after STAY has closed
    // the popup.
    tap("moreGamesM0000");
    EXPECT_THAT(links(), SizeIs(0));
    tap(STAY);
    EXPECT_FALSE(shows(QUIT));
    EXPECT_EQ(fake.calls.count("quit"), 0);
    tap("moreGamesM0000");
    EXPECT_THAT(links(), SizeIs(1));

    engine.backKey.emit();
    tap(QUIT);
    EXPECT_EQ(fake.calls.count("quit"), 1);
}

TEST_F(PopExitTest, ItKeepsItsShapeAndStaysOnAScreenThatIsResizedUnderIt) {
    listIcons(4);
    serveIcons("512 512");
    engine.backKey.emit();
    // The 600x600 and 599x600 screens sit on either side of the choice of background: a square
    // counts as wide, one pixel less in width as tall.
    for (const Point screen :
         {Point{800, 480}, {3440, 1440}, {1024, 768}, {600, 600}, {599, 600}, {400, 1400}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        engine.viewport = screen;
        step();
        EXPECT_TRUE(shows(screen.x < screen.y ? "exitBg0000" : "exitBg0001"));
        const Rect icon = shown(ICONS).at(0).bounds;
        // Bounds are in stage units, and the stage is stretched over the viewport. Scaling each
        // side to screen pixels shows whether the square picture still looks square.
        EXPECT_NEAR(icon.width * screen.x / STAGE.width, icon.height * screen.y / STAGE.height, 0.01);
        for (const std::string& prefix : {std::string("exit"), ICONS})
            for (const SceneNode& node : shown(prefix)) {
                // The union with the stage grows as soon as a node sticks out, so an unchanged
                // size proves that the node lies inside.
                const Rect around = node.bounds.united(STAGE);
                EXPECT_NEAR(around.width + around.height, STAGE.width + STAGE.height, 0.01) << node.frame;
            }
    }
    // Six resizes must not ask for the banner again.
    EXPECT_THAT(takeCalls(), Contains("showBanner medium 5 0 exitBanner").Times(1));
}

TEST_F(PopExitTest, EachOpeningShowsFourOfTheFirstEightIcons) {
    listIcons(10);
    engine.backKey.emit();
    EXPECT_TRUE(shows(ANIMALS));
    serveIcons("96 96");
    EXPECT_FALSE(shows(ANIMALS));

    std::set<std::string> seen;
    // The popup is already open here, so the first press closes it and the second opens it with a
    // new choice. Each round ends with it open, as the tap below needs.
    for (int opening = 0; opening < 20; ++opening) {
        engine.backKey.emit();
        engine.backKey.emit();
        EXPECT_THAT(shown(ICONS), SizeIs(4));
        for (const SceneNode& icon : shown(ICONS))
            seen.insert(icon.frame);
    }
    EXPECT_THAT(seen, SizeIs(8));

    const std::string icon = shown(ICONS).at(2).frame;
    tap(icon);
    EXPECT_THAT(clicks(), ElementsAre("G" + icon.substr(ICONS.size()) + " icon"));
    EXPECT_THAT(links(), ElementsAre("http://g/" + icon.substr(ICONS.size())));
    EXPECT_TRUE(shows(QUIT));
}

TEST_F(PopExitTest, AnIconIsTriedSixTimesThreeSecondsApart) {
    listIcons(1);
    // After failure number n the count stays at n for 2.9 seconds and rises at 3.0. The sixth
    // failure is final, so the long wait adds nothing.
    for (std::size_t tries = 1; tries <= 6; ++tries) {
        requests(ICONS).back()->fail();
        wait(2.9);
        ASSERT_THAT(requests(ICONS), SizeIs(tries));
        wait(0.1);
    }
    wait(10);
    EXPECT_THAT(requests(ICONS), SizeIs(6));
}

} // namespace
} // namespace pimsy
