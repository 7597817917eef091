/*
 * Decides the next tap from what is on show at that moment and keeps nothing between calls, so a
 * caller repeats it with frames in between. A control that leads on comes first, and only when
 * none can be tapped does the day itself get a turn. The chase after a runaway is worked out
 * afresh each time from what the keeper holds.
 */
#include "monkey/Guide.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/TableObj.h"
#include "game/objects/fixtures/Warehouse.h"
#include "game/screens/InGame.h"
#include "monkey/Chance.h"
#include "monkey/Sight.h"

namespace pimsy::monkey {
namespace {

/// The frames of the controls that lead on, the more wanted first.
constexpr std::array WAYS_ON{"exitCancel", "cancelBtn",   "okBtn_r", "xBtn",
                             "backBtn",    "termsOk0000", "playBtn", "startBtn"};

/// On the veil of the animal management, which has no button to close it.
constexpr Point BESIDE_THE_PANEL{780, 240};

constexpr Cell TRASH_CAN{11, 2};

void tapAt(Driver& driver, Point point) {
    driver.touch(TouchPhase::Began, point);
    driver.touch(TouchPhase::Ended, point);
}

bool tap(Driver& driver, const DisplayObject& object) {
    const std::optional<Point> point = touchPoint(engine(), object);
    if (point)
        tapAt(driver, *point);
    return point.has_value();
}

// The outer loop runs over the frames, so the order in WAYS_ON outranks the order of the controls.
// A control that cannot be touched is passed over for the next.
bool tapAWayOn(Driver& driver) {
    const std::vector<DisplayObject*> candidates = controls();
    for (const char* frame : WAYS_ON)
        for (const DisplayObject* control : candidates)
            if (frameOf(*control).starts_with(frame) && tap(driver, *control))
                return true;
    return false;
}

bool keeperIsIdle(const Driver& driver) {
    return !driver.find("chk_mc0001");
}

// Asks from the last step of the chase back to the first: a caught animal goes home, TOBJ8 goes to
// the animal, and otherwise the keeper has to get TOBJ8.
const MapObject& nextStopOfTheChase(const ZooMap& map) {
    const auto& hands = map.keeper().hands();
    const auto holds = [&hands](int code) { return std::ranges::count(hands, code) > 0; };
    if (std::ranges::any_of(hands, isCarriedAnimal))
        return map.getAnimal().home();
    if (holds(TOBJ8))
        return map.getAnimal();
    // An empty hand can take from a stocked table, but an empty table needs a hand that holds
    // WAREHOUSE. Failing that, an empty hand goes to the warehouse, and full hands go to the trash
    // can.
    const bool toolInStock = map.table(TOBJ8).mount() > 0;
    if (holds(toolInStock ? HAND_EMPTY : int{WAREHOUSE}))
        return map.table(TOBJ8);
    if (holds(HAND_EMPTY))
        return map.getWarehouse();
    return **std::ranges::find(map.destinations(), TRASH_CAN, &MapObject::cell);
}

// Outside the tutorial this acts only while an animal is out, which is when getEscapeFlag() is
// false.
void playDay(Driver& driver, const InGame& zoo) {
    if (zoo.tutorialStep()) {
        for (const DisplayObject* control : controls())
            if (dynamic_cast<const MapObject*>(control) && tap(driver, *control))
                return;
    } else if (!zoo.getEscapeFlag() && keeperIsIdle(driver)) {
        tap(driver, nextStopOfTheChase(zoo.map()));
    }
}

} // namespace

void guide(Driver& driver) {
    if (tapAWayOn(driver))
        return;
    if (inOwnZoo(driver))
        playDay(driver, driver.main().game()->inGame());
    else if (const auto unticked = driver.find("termsChk0001"))
        tapAt(driver, unticked->bounds.centre());
    else if (popups().contains("PopManage"))
        tapAt(driver, BESIDE_THE_PANEL);
}

void keepBusy(Driver& driver, Random& random) {
    if (!inOwnZoo(driver))
        return;
    const InGame& zoo = driver.main().game()->inGame();
    if (zoo.gameState() != GAME_PLAY || zoo.tutorialStep() || !zoo.getEscapeFlag() || !keeperIsIdle(driver))
        return;
    const Cage& cage = *anyOf(zoo.map().getVCage(), random);
    if (cage.order()) {
        tap(driver, zoo.map().table(*cage.order()));
        tap(driver, cage);
    } else {
        tap(driver, *anyOf(zoo.map().destinations(), random));
    }
}

// A true result also proves that game() is not null, which guide() and keepBusy() rely on.
bool inOwnZoo(Driver& driver) {
    const Game* const game = driver.main().game();
    return game && game->screen() == Game::Screen::Game && popups().empty();
}

} // namespace pimsy::monkey
