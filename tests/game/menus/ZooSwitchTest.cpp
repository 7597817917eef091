/*
 * Opens the list of zoos and checks whether a tap on a zoo's button buys it, explains why it can't
 * be bought yet, or goes there. The number of extensions in the shared holdings and the screen's
 * visiting flag decide which.
 */
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopGoOther.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ZooSwitchTest : public MenuTest {
protected:
    void open() {
        zoos.init();
        wait(0.2);
    }

    std::optional<PopupId> tapZoo(int zoo) {
        tap(all("extendBtn").at(zoo).bounds.centre());
        return message();
    }

    PopGoOther& zoos = make<PopGoOther>();
};

TEST_F(ZooSwitchTest, ZoosAreBoughtInOrderAndThenSwitchedTo) {
    open();
    EXPECT_TRUE(shows("50") && shows("100"));
    // Zoo 0 is the one being played, so its button does nothing.
    EXPECT_EQ(tapZoo(0), std::nullopt);
    EXPECT_EQ(tapZoo(2), PopupId::SecondExtend);
    EXPECT_EQ(tapZoo(1), PopupId::Extend);
    EXPECT_THAT(screen.numbers, ElementsAre(1));

    // One extension means zoos 0 and 1 are owned, which makes zoo 2 the next for sale. The open
    // list shows it after `update`.
    money.setExtend(1);
    zoos.update();
    EXPECT_FALSE(shows("50"));
    EXPECT_EQ(tapZoo(2), PopupId::Extend);
    EXPECT_THAT(screen.numbers, ElementsAre(2));
    EXPECT_THAT(screen.told, IsEmpty());

    EXPECT_EQ(tapZoo(1), std::nullopt);
    EXPECT_THAT(screen.told, ElementsAre("zoo 1"));
    EXPECT_FALSE(zoos.visible);
}

TEST_F(ZooSwitchTest, AVisitOffersNothingToBuy) {
    screen.visiting = true;
    money.setExtend(1);
    open();
    // On a visit just the two owned zoos have a button.
    EXPECT_EQ(all("extendBtn").size(), 2U);
    EXPECT_FALSE(shows("100") || shows("Zoo 3"));
}

} // namespace
} // namespace pimsy
