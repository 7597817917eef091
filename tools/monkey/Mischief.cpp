/*
 * Plays random pranks, with one call of act() for each frame. Touches last over several calls: a
 * prank presses a free finger down and sets its frames, and moveFingers() carries it along and
 * lifts it. A lost focus is likewise counted down from call to call. Whatever is still held or
 * away when the object goes is ended by the destructor, so that a guided spell can follow at once.
 */
#include "monkey/Mischief.h"

#include "monkey/Chance.h"
#include "monkey/Sight.h"
#include "monkey/World.h"

namespace pimsy::monkey {
namespace {

constexpr std::array TEXTS{"a", "Zoo7", "핌지", " ", "'\"|", "ㅎ", "\xff", "abcdefghijklmnop"};

/// These throw away what has been reached, so they are mostly spared.
bool isDrastic(const DisplayObject& control) {
    const std::string frame = frameOf(control);
    return frame.starts_with("resetBtn") || frame.starts_with("exitOk") || frame.starts_with("homeBtn");
}

} // namespace

Mischief::Mischief(Driver& driver, Random& random, Tally& tally, double pace)
    : _driver(driver), _random(random), _tally(tally), _pace(pace), _byKind(random.chance(0.6)) {}

Mischief::~Mischief() {
    engine().cancelTouches();
    _driver.focus(true);
}

void Mischief::act() {
    struct Prank {
        void (Mischief::*play)();
        const char* name;
        int weight;
    };
    // The weights add up to 208, so a plain tap is drawn in 120 of 208 cases, about 58%.
    static constexpr auto PRANKS = std::to_array<Prank>({
        {&Mischief::tap, "tap", 120},
        {&Mischief::tapTwice, "double tap", 14},
        {&Mischief::tapAnywhere, "stray tap", 14},
        {&Mischief::hold, "hold", 14},
        {&Mischief::drag, "drag", 14},
        {&Mischief::turnWheel, "wheel", 2},
        {&Mischief::pressBack, "back key", 1},
        {&Mischief::leaveForAWhile, "focus loss", 2},
        {&Mischief::type, "typing", 20},
        {&Mischief::pickPicture, "gallery", 4},
        {&Mischief::answerAlert, "alert", 2},
        {&Mischief::installApp, "install", 1},
    });
    moveFingers();
    if (_framesAway > 0 && --_framesAway == 0)
        _driver.focus(true);
    if (!_random.chance(_pace))
        return;
    const Prank& prank = byWeight(PRANKS, _random);
    ++_tally["pranks"][prank.name];
    (this->*prank.play)();
}

void Mischief::moveFingers() {
    for (int id = 0; id < std::ssize(_fingers); ++id) {
        Finger& finger = _fingers[id];
        if (finger.framesLeft == 0)
            continue;
        finger.position = finger.position + finger.stride;
        // With framesLeft at 3, the next three calls send Moved, Moved and Ended. At 0 the finger
        // is free again.
        engine().touch(id, --finger.framesLeft > 0 ? TouchPhase::Moved : TouchPhase::Ended, finger.position);
    }
}

// The index of the finger is its touch id. If both fingers are down, the press is dropped.
// `frames` must be at least 1, because a finger at 0 counts as lifted and would get no Ended.
void Mischief::press(Point position, int frames, Point stride) {
    const auto lifted = std::ranges::find(_fingers, 0, &Finger::framesLeft);
    if (lifted == _fingers.end())
        return;
    *lifted = {position, stride, frames};
    engine().touch(static_cast<int>(lifted - _fingers.begin()), TouchPhase::Began, position);
}

Point Mischief::anywhere() {
    return {_random.next() * STAGE.width, _random.next() * STAGE.height};
}

// With _byKind, a kind is drawn first and then one of its controls; otherwise all controls share
// one group. A point is taken only if the engine says that a touch there reaches the control, so
// covered ones cost a try. After 200 misses, or with no controls, any point on the stage will do.
Point Mischief::onAControl() {
    constexpr int TRIES = 200;
    std::map<std::string, std::vector<DisplayObject*>> groups;
    for (DisplayObject* control : controls())
        if (!isDrastic(*control) || _random.chance(0.25))
            groups[_byKind ? kindOf(*control) : ""].push_back(control);
    for (int attempt = 0; attempt < TRIES && !groups.empty(); ++attempt) {
        const auto group = std::next(groups.begin(), _random.below(static_cast<int>(groups.size())));
        const DisplayObject& control = *anyOf(group->second, _random);
        const Rect area = control.boundsOnStage().intersected(STAGE);
        const Point point{area.x + _random.next() * area.width, area.y + _random.next() * area.height};
        if (engine().reaches(control, point))
            return point;
    }
    return anywhere();
}

void Mischief::tap() {
    press(onAControl(), 1 + _random.below(3));
}

void Mischief::tapTwice() {
    const Point point = onAControl();
    press(point, 1);
    // Lifts the finger within the same frame, so that the second press finds it free. The other
    // finger moves a step further as well.
    moveFingers();
    press(point, 1);
}

void Mischief::tapAnywhere() {
    press(anywhere(), 1);
}

void Mischief::hold() {
    press(onAControl(), 1 + _random.below(60));
}

void Mischief::drag() {
    const Point start = onAControl();
    // Each axis moves by -30 to 30 in a frame, and the drag lasts 2 to 13 frames.
    const Point stride{_random.next() * 60 - 30, _random.next() * 60 - 30};
    press(start, 2 + _random.below(12), stride);
}

void Mischief::turnWheel() {
    const Point pointer = anywhere();
    _driver.wheel(pointer, _random.below(11) - 5);
}

void Mischief::pressBack() {
    _driver.back();
}

void Mischief::leaveForAWhile() {
    _framesAway = 1 + _random.below(40);
    _driver.focus(false);
}

// Without an open text input the prank becomes a tap, though the tally has it as typing. Erase
// stands twice in the list and so makes half of the edits.
void Mischief::type() {
    if (!_driver.recorded().app.textInput)
        return tap();
    const TextEdit::Kind kind = anyOf(std::array{TextEdit::Kind::Type, TextEdit::Kind::Compose,
                                                 TextEdit::Kind::Erase, TextEdit::Kind::Erase},
                                      _random);
    engine().textEdited.emit({kind, anyOf(TEXTS, _random)});
}

void Mischief::pickPicture() {
    const int width = anyOf(std::array{1, 64, 300}, _random);
    const int height = anyOf(std::array{1, 64, 300}, _random);
    _driver.pick(_random.chance(0.8) ? blankPicture(width, height) : "no picture");
}

void Mischief::answerAlert() {
    _driver.recorded().dialogs.pressed.emit(_random.below(2));
}

void Mischief::installApp() {
    _driver.recorded().device.installed.emplace_back("com.example.new");
}

} // namespace pimsy::monkey
