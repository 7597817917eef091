/*
 * Runs the real desktop window on a virtual display and judges it by screenshots and by the
 * touches, keys and focus changes that reach the engine. Input comes from xdotool, by way of
 * run(), or from SDL events pushed straight into the queue. run() loops until a condition holds,
 * while loop() runs an exact number of frames. The tests of redrawing need the latter: they let a
 * picture stand still, change or spoil it, and look at the screen a frame or two later. A replaced
 * glGetError lets them feign a lost context.
 */
#include "desktop/Desktop.h"
#include "desktop/Owned.h"
#include "embedded/EmbeddedResources.h"
#include "engine/scene/Image.h"
#include "engine/scene/MovieClip.h"
#include "engine/scene/TextInput.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/tween/Tween.h"
#include "window/VirtualDisplay.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace {

/// When set, the next look at the errors finds the context lost, as after a reset of the graphics driver.
bool contextToLose = false;

} // namespace

// Stands in for the driver's, which it asks for everything else.
extern "C" GLenum glGetError() {
    // RTLD_NEXT finds the next definition after this one. A plain call would come back here
    // without end.
    static const auto driver = reinterpret_cast<GLenum (*)()>(dlsym(RTLD_NEXT, "glGetError"));
    // Reports the loss once and clears the flag, by which a test can tell that the loop has asked.
    return std::exchange(contextToLose, false) ? GL_CONTEXT_LOST_KHR : driver();
}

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
        // On a thread of its own, because the loop must handle the events while xdotool is still
        // at work.
        auto tool = std::async(std::launch::async, [&] { display.xdotool(commands); });
        const auto limit = engine().clock.frames() + 90 * FRAME_RATE;
        const Handle watching = engine().clockTicked.connect([&] {
            // The condition counts only once the commands are through, so one that held beforehand
            // does not end the run early. After 90 seconds' worth of frames the loop quits anyway,
            // and the assertion below reports the failure.
            if ((tool.wait_for(0s) == std::future_status::ready && done()) || engine().clock.frames() > limit)
                platform().app.quit();
        });
        desktop.run();
        tool.get();
        ASSERT_TRUE(done()) << commands;
    }

    // Runs at least so many frames, as the empty xdotool call must be over too.
    void idle(int frames) {
        run("", [until = engine().clock.frames() + frames] { return engine().clock.frames() >= until; });
    }

    /// Exactly so many frames of the loop, each with its drawing, and nothing else.
    void loop(int frames) {
        // `frames` must be at least 1: from 0 the count turns negative and never stops the loop.
        const Handle counting = engine().clockTicked.connect([&] {
            if (--frames == 0)
                platform().app.quit();
        });
        desktop.run();
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    // Members are made in this order and destroyed in reverse. The display, the dummy audio driver
    // and the folder must be there before the desktop opens, and `ground` needs the engine that
    // comes with it. `listening` goes first, before the `touches` that its callback fills.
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
    // The stage of 800 by 480 is stretched by 1.5 across and 0.75 down. The mark around (600, 120)
    // thus shows at (900, 90), and the mouse at (300, 270) points to (200, 360) on the stage.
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
    // Button 5 is one notch of the wheel downwards, which must arrive as -1.
    run("click 5", [&] { return steps == -1; });
}

TEST_F(DesktopTest, AFingerIsOneTouchThoughItAlsoComesAsAMouse) {
    // SDL gives this id to the mouse events that it makes out of touches. Were this one not
    // ignored, three touches would be counted below.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .which = SDL_TOUCH_MOUSEID,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5, .y = 0.25}});
    push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5, .y = 0.25}});
    idle(1);
    ASSERT_EQ(touches.size(), 2);
    // Fingers come as fractions of the window: 0.5 of 800 and 0.25 of 480.
    EXPECT_EQ(touches[0].position, (Point{400, 120}));
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
}

TEST_F(DesktopTest, KeysTypeAndEraseAndAHeldEscapeIsOneBackKey) {
    int backs = 0;
    listening += engine().backKey.connect([&] { ++backs; });
    auto& field = engine().overlay.add<TextInput>(200, 30, TextStyle{}, 10);
    field.setFocus(true);
    // Escape is held for a second, long enough for the key to repeat. The keys after it type
    // "zox", erase the x and add an o.
    run("windowfocus --sync %1 keydown --window 0 Escape sleep 1 keyup --window 0 Escape key --window 0 z o "
        "x BackSpace o",
        [&] { return field.text() == "zoo"; });
    EXPECT_EQ(backs, 1);

    // The second stage of the composition replaces the first, so one syllable is added, not two.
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
    // At depth 0 the search finds the root window, which then takes the focus away.
    run("search --maxdepth 0 --name '' windowfocus %1", [&] { return shows(rgb(0x00ff00)); });

    idle(FRAME_RATE);
    // Without the focus this blue is not drawn: green stays on the screen until the resize forces
    // a new drawing.
    ground.color = rgb(0x0000ff);
    idle(5);
    EXPECT_TRUE(shows(rgb(0x00ff00)));

    run("windowsize %1 700 400", [&] { return shows(rgb(0x0000ff)); });
    run("windowfocus %1", [&] { return shows(WHITE); });
    EXPECT_THAT(changes, ElementsAre(false, true));
}

constexpr Rgba RED = rgb(0xff0000);

FrameRef plain(Rgba color) {
    return Frame::whole("plain", Texture::fromBitmap(Bitmap(100, 100, color)));
}

/// Two frames side by side on one texture, as in an atlas.
Clip sheetOf(Rgba first, Rgba second) {
    Bitmap sheet(200, 100, first);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            sheet.at(x, y) = second;
    // Both frames share one texture, so a change of frame alters only the part of it that is
    // shown.
    const TextureRef texture = Texture::fromBitmap(std::move(sheet), false);
    const auto frame = [&](double x) {
        return std::make_shared<const Frame>(Frame::cut("sheet", texture, {x, 0, 100, 100}, {}, 1));
    };
    return {frame(0), frame(100)};
}

/// A body of 10 stage pixels, which walks 100 to the right in a second.
std::unique_ptr<Armature> walker() {
    using enum BoneProperty;
    // In "walk", the x of the only bone follows track 0, from 0 to 100 within a second. "rest" has
    // no channels, so there the figure stands still.
    const SkeletonData data{
        .tracks = {{{0, 0, Curve::Linear}, {1, 100}}},
        .armatures = {{.name = "walker",
                       .bones = {{.name = "body", .fixed = {"", 0}}},
                       .animations = {{.name = "rest", .loop = true},
                                      {.name = "walk", .loop = true, .channels = {{0, X, 0}}}}}}};
    const SkeletonFactory factory(
        "walker", data.toJson(),
        R"({"density": 1, "SubTexture": [{"name": "body", "x": 0, "y": 0, "width": 10, "height": 10, "inkX": 0, "inkY": 0}]})",
        Texture::fromBitmap(Bitmap(10, 10, RED)));
    return factory.buildArmature("walker");
}

/// One change to a picture that has stood still: it returns what makes it, and a point that it turns red.
struct Change {
    const char* name;
    // `prepare` sets up the scene before the picture settles, and the function it returns makes
    // the change later. `kept` is the fixture's `listening`, so handles put there last as long as
    // the test.
    std::function<std::function<void()>(Sprite& stage, Handles& kept)> prepare;
    Point turnsRed{450, 250};
};

const Change CHANGES[] = {
    {"Moved",
     [](Sprite& stage, Handles&) {
         auto& square = stage.add<Quad>(Rect{0, 200, 100, 100}, RED);
         return [&square] { square.x = 400; };
     }},
    {"Added",
     [](Sprite& stage, Handles&) { return [&stage] {
                                       stage.add<Quad>(Rect{400, 200, 100, 100}, RED);
                                   }; }},
    {"Removed",
     [](Sprite& stage, Handles&) {
         stage.add<Quad>(Rect{400, 200, 100, 100}, RED);
         // Added after the red square, so it is drawn over it.
         auto& cover = stage.add<Quad>(Rect{400, 200, 100, 100}, WHITE);
         return [&stage, &cover] { stage.removeChild(cover); };
     }},
    {"Shown",
     [](Sprite& stage, Handles&) {
         auto& square = stage.add<Quad>(Rect{400, 200, 100, 100}, RED);
         square.visible = false;
         return [&square] { square.visible = true; };
     }},
    {"Hidden",
     [](Sprite& stage, Handles&) {
         stage.add<Quad>(Rect{400, 200, 100, 100}, RED);
         auto& cover = stage.add<Quad>(Rect{400, 200, 100, 100}, WHITE);
         return [&cover] { cover.visible = false; };
     }},
    {"Redressed",
     [](Sprite& stage, Handles&) {
         static const Clip clip = sheetOf(WHITE, RED);
         auto& picture = stage.addAt<MovieClip>({400, 200}, clip);
         return [&picture] { picture.setFrame(1); };
     }},
    {"Tweened",
     [](Sprite& stage, Handles& kept) {
         auto& square = stage.add<Quad>(Rect{0, 200, 100, 100}, RED);
         // At 12 stage pixels a millisecond, the square covers the point only from about 29 to
         // 37.5 ms into the tween. After a thirtieth of a second x is 400; a drawing much earlier
         // or later would miss.
         return [&square, &kept] { kept += Tween(0.1, Ease::Linear).to(square.x, 1200).start(); };
     }},
    {"Played",
     [](Sprite& stage, Handles&) {
         static const Clip clip = sheetOf(WHITE, RED);
         // At this rate one frame of the loop brings the next frame of the clip, which is the red
         // one.
         auto& picture = stage.addAt<MovieClip>({400, 200}, clip, FRAME_RATE);
         return [&picture] { picture.play(); };
     }},
    {"Walked",
     [](Sprite& stage, Handles& kept) {
         auto& figure = stage.adopt(walker());
         figure.moveTo({0, 200});
         // At ten times its size the body covers 0 to 100 and walks 1000 a second, so the point at
         // 105 turns red after a little more than 5 pixels.
         figure.setScale(10);
         figure.play("rest");
         kept += engine().skeletonClock.add(figure);
         kept += engine().enterFrame.connect([] { engine().skeletonClock.step(FRAME_SECONDS); });
         return [&figure] { figure.play("walk"); };
     },
     {105, 250}},
    {"Retexted",
     [](Sprite& stage, Handles&) {
         auto& text = stage.addAt<TextField>({300, 150}, 200, 200, TextStyle{.size = 200, .color = RED}, ".");
         return [&text] { text.setText("■"); };
     }},
    {"Retextured",
     [](Sprite& stage, Handles&) {
         auto& picture = stage.addAt<Image>({400, 200}, plain(WHITE));
         return [&picture] { picture.setPicture(plain(RED)); };
     }},
};

// GoogleTest finds this by its name and prints the parameter with it instead of its raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class StillPicture : public DesktopTest, public testing::WithParamInterface<Change> {};

TEST_P(StillPicture, ShowsAChangeInTheNextFrame) {
    const std::function<void()> change = GetParam().prepare(engine().stage, listening);
    const auto red = [&, at = GetParam().turnsRed] {
        return display.screenshot().at(static_cast<int>(at.x), static_cast<int>(at.y)) == RED;
    };
    // With the window in the corner of the screen and as large as the stage, both share the same
    // coordinates.
    run("windowmove %1 0 0", [&] { return display.screenshot().at(10, 10) == WHITE; });
    // After a second without change, no drawing left over from the setup can bring the change to
    // the screen by chance.
    loop(FRAME_RATE);
    ASSERT_FALSE(red());

    change();
    loop(1);
    // Waits only for the screen to catch up; no further frame is run.
    EXPECT_TRUE(eventually(red));
}

INSTANTIATE_TEST_SUITE_P(Changes, StillPicture, testing::ValuesIn(CHANGES),
                         [](const auto& change) { return change.param.name; });

/// A red square in the middle of a picture that has stood still.
class SpoiltPicture : public DesktopTest {
protected:
    SpoiltPicture() {
        engine().stage.add<Quad>(Rect{400, 200, 100, 100}, RED);
        run("windowmove %1 0 0", [&] { return display.screenshot().at(10, 10) == WHITE; });
        loop(FRAME_RATE);
    }

    [[nodiscard]] bool shows(int x, int y) const { return display.screenshot().at(x, y) == RED; }

    /// Empties the window behind the loop's back: it does not hear of the expose.
    void wipe() {
        display.xdotool("windowunmap --sync %1 windowmap --sync %1");
        // Takes window events out of the queue up to and including the expose, so the loop never
        // meets it.
        ASSERT_TRUE(eventually([] {
            SDL_PumpEvents();
            SDL_Event event;
            while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1)
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                    return true;
            return false;
        }));
        loop(1);
        // The window must still be empty after a frame, or the red that a test sees later would
        // prove nothing.
        ASSERT_FALSE(shows(450, 250));
    }
};

TEST_F(SpoiltPicture, IsDrawnAgainWhenTheWindowChangesSize) {
    // At half the size, the middle of the square moves from (450, 250) to (225, 125).
    run("windowsize %1 400 240", [&] { return shows(225, 125); });
}

// Unmapped, the window loses its pixels, and mapped again it hears that they must be drawn.
TEST_F(SpoiltPicture, IsDrawnAgainWhenTheWindowIsExposed) {
    run("windowunmap --sync %1 windowmap --sync %1", [&] { return shows(450, 250); });
}

TEST_F(SpoiltPicture, IsDrawnAgainInTheFrameAfterTheContextIsLost) {
    wipe();
    push({.type = SDL_RENDER_DEVICE_RESET});
    loop(1);
    EXPECT_TRUE(eventually([&] { return shows(450, 250); }));
}

// Neither a stopped engine, which has nothing drawn, nor a still picture, which is not drawn again, hides it.
TEST_F(SpoiltPicture, IsDrawnAgainOnANewContextAfterALossThatOnlyTheDriverTellsOf) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        running ? engine().start() : engine().stop();
        loop(FRAME_RATE);
        wipe();
        contextToLose = true;
        loop(1);
        // The flag is down only if the loop asked for errors during that frame. The picture is due
        // in the next one.
        EXPECT_FALSE(contextToLose);
        loop(1);
        EXPECT_TRUE(eventually([&] { return shows(450, 250); }));
    }
}

TEST_F(DesktopTest, TheServersClockRunsOnWhileNoFrameIsRun) {
    loop(1);
    const std::int64_t before = platform().app.uptimeMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_GE(platform().app.uptimeMs() - before, 300);
}

TEST_F(DesktopTest, SharingFillsTheClipboardAndSaysSo) {
    platform().deviceUtilities->share("title", "subject", "동물원 http://link");
    // SDL leaves it to the caller to release this string with SDL_free.
    const Owned<char, SDL_free> copied(SDL_GetClipboardText());
    EXPECT_STREQ(copied.get(), "동물원 http://link");
    EXPECT_EQ(engine().overlay.children().size(), 1);
}

} // namespace
} // namespace pimsy
