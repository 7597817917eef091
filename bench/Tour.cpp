#include "Tour.h"

#include "drive/player/Player.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

/// A picture to wait for, and what to do then: tap it, unless something else is said.
struct Stop {
    const char* sign;
    std::optional<Point> tapAt;
    bool backKey = false;
};

constexpr Stop STOPS[] = {
    {"option0000"}, // It appears at the moment when the title is armed.
    {"backBtn0000"},
    {"howtoBtn0000"},
    {"backBtn0000"},
    {"rankBtn0000"},
    {"backBtn0000"},
    {.sign = "playBtn0000", .backKey = true},
    {"exitCancel0002"},
    {"playBtn0000"},
    {"manageBtn0002"},
    {"buyBtn0002", Point{790, 240}}, // Beside the list, which closes it.
    {"showBtn0002"},
    {"xBtn0000"},
    {"iconGold0000"},
    {"cancelBtn0000"},
    {"startBtn0002", Point{242, 60}}, // The first cage.
    {"cancelBtn0000"},
    {"startBtn0002"},
    {"iconClock0000"}, // It shows that the day has opened.
};

constexpr int SETTLING_FRAMES = 5 * FRAME_RATE;

/// Whether the two pictures agree nearly all over the area.
bool alike(const Bitmap& a, const Bitmap& b, const Rect& area) {
    double agreeing = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y)
        for (int x = static_cast<int>(area.x); x < area.right(); ++x)
            agreeing += std::abs(a.at(x, y).g - b.at(x, y).g) < 8;
    return agreeing > 0.9 * area.width * area.height;
}

} // namespace

Tour::Tour(const Options& options) {
    // The consent and the day's reward come only once, in the first run and the second.
    for (int run = 0; run < 2; ++run) {
        Driver earlier(options);
        Player(earlier).enterZoo();
    }
    Driver driver(options);
    const Matrix toWindow{.a = engine().viewport.x / STAGE.width, .d = engine().viewport.y / STAGE.height};
    for (const Stop& stop : STOPS) {
        driver.step(SETTLING_FRAMES);
        const auto sign = driver.find(stop.sign);
        if (!sign)
            throw std::runtime_error(fmt::format("the rehearsal of the tour finds no {}", stop.sign));
        const Point target = stop.tapAt.value_or(sign->bounds.centre());
        const Point pointer = toWindow.apply(target);
        _sights.push_back({stop.sign, toWindow.apply(sign->bounds.intersected(STAGE)), driver.shot(),
                           stop.backKey
                               ? "key --window 0 Escape"
                               : fmt::format("mousemove {:.0f} {:.0f} click 1", pointer.x, pointer.y)});
        stop.backKey ? driver.back() : driver.tap(target);
    }
}

void Tour::awaitTitle(const VirtualDisplay& display) const {
    await(_sights.front(), display);
}

void Tour::walk(const VirtualDisplay& display) const {
    display.xdotool("windowfocus --sync %1");
    for (const Sight& sight : _sights) {
        await(sight, display);
        // A popup overshoots as it opens, so it may have been only passing through.
        display.xdotool("sleep 0.5 " + sight.commands);
    }
}

void Tour::await(const Sight& sight, const VirtualDisplay& display) {
    if (!eventually([&] { return alike(display.screenshot(), sight.screen, sight.area); }))
        throw std::runtime_error(fmt::format("the game's window never showed {}", sight.sign));
}

} // namespace pimsy
