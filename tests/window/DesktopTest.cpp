#include "desktop/Desktop.h"
#include "desktop/Owned.h"
#include "embedded/EmbeddedResources.h"
#include "engine/scene/Image.h"
#include "engine/scene/TextInput.h"
#include "window/VirtualDisplay.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <future>

namespace pimsy {
namespace {

using testing::ElementsAre;

/// The real window and loop, with a scene of the test's own in place of the game.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        listening += ground.touched.connect([this](const Touch& touch) { touches.push_back(touch); });
    }

    /// Runs the loop until the condition holds, with xdotool at work meanwhile.
    void run(const std::string& commands, const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        auto tool = std::async(std::launch::async, [&] { display.xdotool(commands); });
        const auto limit = engine().clock.frames() + 90 * FRAME_RATE;
        const Handle watching = engine().clockTicked.connect([&] {
            if ((tool.wait_for(0s) == std::future_status::ready && done()) || engine().clock.frames() > limit)
                platform().app.quit();
        });
        desktop.run();
        tool.get();
        ASSERT_TRUE(done()) << commands;
    }

    void idle(int frames) {
        run("", [until = engine().clock.frames() + frames] { return engine().clock.frames() >= until; });
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    VirtualDisplay display;
    Variable sound{"SDL_AUDIODRIVER", "dummy"};
    TempFolder folder;
    EmbeddedResources resources;
    BaseServices base{folder.path(), resources};
    Desktop desktop{{.size = WindowSize{800, 480}}, base, resources, {}};
    Quad& ground = engine().stage.add<Quad>(STAGE, WHITE);
    std::vector<Touch> touches;
    Handles listening;
};

TEST_F(DesktopTest, AfterAResizeThePictureAndTheMouseAgreeOnTheStage) {
    engine().stage.add<Quad>(Rect{598, 118, 4, 4}, rgb(0xff0000)).touchable = false;
    run("windowmove %1 0 0 windowsize %1 1200 360",
        [&] { return display.screenshot().at(900, 90) == rgb(0xff0000); });

    run("mousemove 900 90 click 3 mousedown 1 mousemove 300 270 mouseup 1",
        [&] { return !touches.empty() && touches.back().phase == TouchPhase::Ended; });
    EXPECT_LT(distance(touches.front().position, {600, 120}), 1);
    EXPECT_LT(distance(touches.back().position, {200, 360}), 1);

    double steps = 0;
    listening += engine().wheelTurned.connect([&](Point at, double turned) {
        EXPECT_LT(distance(at, {200, 360}), 1);
        steps += turned;
    });
    run("click 5", [&] { return steps == -1; });
}

TEST_F(DesktopTest, AFingerIsOneTouchThoughItAlsoComesAsAMouse) {
    push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .which = SDL_TOUCH_MOUSEID,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5, .y = 0.25}});
    push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5, .y = 0.25}});
    idle(1);
    ASSERT_EQ(touches.size(), 2);
    EXPECT_EQ(touches[0].position, (Point{400, 120}));
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
}

TEST_F(DesktopTest, KeysTypeAndEraseAndAHeldEscapeIsOneBackKey) {
    int backs = 0;
    listening += engine().backKey.connect([&] { ++backs; });
    auto& field = engine().overlay.add<TextInput>(200, 30, TextStyle{}, 10);
    field.setFocus(true);
    run("windowfocus --sync %1 keydown --window 0 Escape sleep 1 keyup --window 0 Escape key --window 0 z o "
        "x BackSpace o",
        [&] { return field.text() == "zoo"; });
    EXPECT_EQ(backs, 1);

    push({.edit = {.type = SDL_TEXTEDITING, .text = "하"}});
    push({.edit = {.type = SDL_TEXTEDITING, .text = "한"}});
    idle(1);
    EXPECT_EQ(field.text(), "zoo한");
}

TEST_F(DesktopTest, AnUnfocusedWindowShowsItsPauseAndThenDrawsOnlyWhenItMust) {
    std::vector<bool> changes;
    listening += engine().focusChanged.connect([&](bool focused) {
        changes.push_back(focused);
        focused ? engine().start() : engine().stop();
        ground.color = focused ? WHITE : rgb(0x00ff00);
    });
    const auto shows = [&](Rgba color) { return display.screenshot().at(640, 400) == color; };
    run("windowfocus --sync %1", [] { return SDL_GetKeyboardFocus() != nullptr; });
    run("search --maxdepth 0 --name '' windowfocus %1", [&] { return shows(rgb(0x00ff00)); });

    idle(FRAME_RATE);
    ground.color = rgb(0x0000ff);
    idle(5);
    EXPECT_TRUE(shows(rgb(0x00ff00)));

    run("windowsize %1 700 400", [&] { return shows(rgb(0x0000ff)); });
    run("windowfocus %1", [&] { return shows(WHITE); });
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(DesktopTest, SharingFillsTheClipboardAndSaysSo) {
    platform().deviceUtilities->share("title", "subject", "동물원 http://link");
    const Owned<char, SDL_free> copied(SDL_GetClipboardText());
    EXPECT_STREQ(copied.get(), "동물원 http://link");
    EXPECT_EQ(engine().overlay.children().size(), 1);
}

} // namespace
} // namespace pimsy
