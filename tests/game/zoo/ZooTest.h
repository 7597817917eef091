#pragma once

#include "game/net/ClientListeners.h"
#include "game/objects/actors/Cus.h"
#include "game/objects/actors/EscapeAnimal.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/actors/Workers.h"
#include "game/objects/cage/Cage.h"
#include "game/objects/fixtures/Stands.h"
#include "game/objects/fixtures/TableObj.h"
#include "game/objects/fixtures/Warehouse.h"
#include "game/screens/InGame.h"
#include "support/GameTest.h"

namespace pimsy {

/// The real game screen, played by taps. Every draw of chance comes out as `random.always`, which starts so
/// high that visitors pass every cage and stand, animals ask for balls, and none escapes.
class ZooTest : public GameTest {
protected:
    static constexpr double QUIET = 0.99;

    ZooTest() {
        AppInfo::LANG = "en";
        random.always = QUIET;
        client().setGame(root, root, zoo);
        money.setLevel(2);
        money.setExp(7);
    }

    /// Leaves only these animals in the zoo, all in one cage.
    static void keepOnly(std::initializer_list<int> codes, MyAnimalData::Values values) {
        for (MyAnimalData& animal : AnimalMgr::getInstance().getAllItem())
            animal.setValues(std::ranges::count(codes, animal.code()) ? values : MyAnimalData::Values{});
    }

    static void build(ItemCode item, int level = 1) { ItemMgr::getInstance().setItem(item, level); }
    static MyAnimalData& record(int code) { return AnimalMgr::getInstance().getItem(code); }

    /// Through the shop phase and the ready sign, to just before the day's first tick.
    void startDay() {
        zoo.initialize();
        zoo.endShop();
        step(FRAME_RATE - 1);
        engine.clock.advance();
        engine.clockTicked.emit();
        ASSERT_EQ(zoo.gameState(), GAME_PLAY);
        fake.calls.take();
    }

    /// Steps until the condition holds, and tells how many frames that took.
    int until(const std::function<bool()>& condition, int limit = 10'000) {
        int frames = 0;
        for (; !condition(); ++frames, step())
            if (frames == limit)
                throw std::runtime_error("the awaited moment did not come");
        return frames;
    }

    void untilTick(int tick) {
        until([&] { return zoo.day().dayTick() >= tick; });
    }

    using GameTest::tap;
    void tap(const MapObject& object) { tap(touchPoint(engine, object).value()); }

    /// Taps the objects in turn and waits until the keeper has been to them all.
    void send(std::initializer_list<const MapObject*> objects) {
        for (const MapObject* object : objects)
            tap(*object);
        until([&] { return !shows("chk_mc0001"); });
    }

    /// The first visitor, once it is in that state.
    Cus& awaitVisitor(CusState state) {
        until([&] { return !zoo.getVCus().empty() && zoo.getVCus().front()->state() == state; });
        return *zoo.getVCus().front();
    }

    [[nodiscard]] int heard(std::string_view sound) const {
        return static_cast<int>(std::ranges::count(sounds(), sound));
    }

    ClientListeners& root = engine.stage.add<ClientListeners>();
    InGame& zoo = root.add<InGame>(root);
    const ZooMap& map = zoo.map();
    Economy& money = zoo.economy();
    Pimsy& keeper = map.keeper();
};

} // namespace pimsy
