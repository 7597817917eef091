/*
 * Sends the keeper round the zoo and checks what she holds, where she ends up and what the tables
 * and the warehouse have left. A tap() only adds a stop to her round, while send() also lets her
 * finish it, so goods from one stop are in her hands for the next.
 */
#include "game/zoo/ZooTest.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using Keeper = ZooTest;

TEST_F(Keeper, VisitsTappedObjectsInOrderAndEachOnce) {
    startDay();
    // Five taps name three tables, and one that is already on her round is not added again, hence
    // three sounds. Her two hands are full after the first two tables.
    for (const ItemCode item : {TOBJ1, TOBJ6, TOBJ6, TOBJ1, TOBJ5})
        tap(map.table(item));
    EXPECT_EQ(heard("sound15"), 3);
    EXPECT_TRUE(shows("chk_mc0000"));
    send({});

    EXPECT_THAT(keeper.hands(), ElementsAre(TOBJ1, TOBJ6));
    EXPECT_EQ(map.table(TOBJ5).mount(), 3) << "her hands were full";
    EXPECT_EQ(keeper.position(), (Point{286, 290}));
    send({&map.trashCan()});
    EXPECT_THAT(keeper.hands(), ElementsAre(HAND_EMPTY, HAND_EMPTY));
}

TEST_F(Keeper, ArrivesAtOnceWhereSheStands) {
    build(PIMSY, 3);
    startDay();
    tap(map.cage(7));
    EXPECT_FALSE(shows("chk_mc0001"));
    EXPECT_EQ(keeper.position(), pointOf(Pimsy::HOME));
}

TEST_F(Keeper, RefillsAnEmptyTableWithAPack) {
    startDay();
    TableObj& table = map.table(TOBJ1);
    for (int unit = 0; unit < 3; ++unit)
        table.consume();
    send({&table});
    EXPECT_THAT(keeper.hands(), ElementsAre(HAND_EMPTY, HAND_EMPTY));

    tap(map.getWarehouse());
    tap(table);
    until([&] { return money.getDayExp() == 1; });
    // A unit takes 29 ticks. Two are in after 58, the first of which passed in the wait before,
    // and the third needs 29 more.
    EXPECT_EQ(1 + until([&] { return table.mount() == 2; }), 58);
    EXPECT_TRUE(shows("obj10002")) << "it looks empty until it is full";
    EXPECT_EQ(until([&] { return shows("obj10000"); }), 29);
    EXPECT_EQ(heard("sound14"), 10);
}

TEST_F(Keeper, TheEmptyWarehouseCallsTheDelivererOnce) {
    build(WAREHOUSE, 6);
    startDay();
    Warehouse& warehouse = map.getWarehouse();
    while (warehouse.chkMount())
        warehouse.consume();
    tap(warehouse);
    tap(warehouse);
    EXPECT_THAT(sounds(), ElementsAre("sound28"));

    until([&] { return warehouse.mount() == 1; });
    // One unit comes every CHARGE_TIME, so going from 1 to 3 takes two of them.
    EXPECT_EQ(until([&] { return warehouse.mount() == 3; }), 2 * Deliverer::CHARGE_TIME);
    until([&] { return !map.deliverer().visible; }, 200);
    // Tapping the empty warehouse called the deliverer but did not send her anywhere.
    EXPECT_EQ(keeper.position(), pointOf(Pimsy::HOME));
}

TEST_F(Keeper, EveryLevelOfEveryFacilityHasItsPicturesAndCanBeTapped) {
    ItemMgr& items = ItemMgr::getInstance();
    for (int level = 1; level <= items.getMaxLv(FLOOR); ++level) {
        for (int code = 0; code < MAX_ITEM; ++code)
            items.setItem(code, level);
        startDay();
        for (const MapObject* object : map.destinations())
            EXPECT_TRUE(object->roams() || touchPoint(engine, *object)) << level << " at x " << object->x;
        for (const ItemCode item :
             {TOBJ1, TOBJ2, TOBJ3, TOBJ4, TOBJ5, TOBJ6, TOBJ7, TOBJ8, CLEANER, WAREHOUSE}) {
            // Her hands must be empty first, so that both can take the next item and the work
            // starts with a full load.
            keeper.returnHandAll();
            keeper.takeHand(item);
            keeper.takeHand(item);
            keeper.startWork(map.cage(1));
        }
        for (int sale = 0; sale < 3; ++sale)
            map.getFood().consume();
    }
}

} // namespace
} // namespace pimsy
